// The text boxes' rewrite rule: after every change the box holds its text's
// normal form, written back only when that differs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace ui_common {

// After every change of `box`'s text, writes rule(text) back into it, and
// only when that differs, so that a text already in normal form keeps its
// caret, selection and undo history.
void rewriteOnChange(QLineEdit* box, std::function<std::string(std::string_view)> rule);

}  // namespace ui_common
