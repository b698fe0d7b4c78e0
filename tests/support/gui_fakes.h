// Seams for widget tests: a beeper that counts and warnings that are
// recorded instead of blocking on a message box.
#pragma once

#include <QString>
#include <QStringList>

#include "ui_common/ui_common.h"

namespace testing_support {

class CountingBeeper final : public ui_common::Beeper {
  public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

class RecordingWarnings final : public ui_common::Warnings {
  public:
    void Warn(QWidget*, const QString& caption, const QString& text) override {
        captions << caption;
        texts << text;
    }
    QStringList captions;
    QStringList texts;
};

}  // namespace testing_support
