// The shared check of the windows' accessible names catches what it is
// there to catch: a control without a name, a captioned control named
// otherwise, a selectable label named in place of its text; and it leaves
// out hidden controls and Qt's own parts of a control.
#include "support/accessibility_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

using testing_support::accessibilityFaults;

class AccessibilityCheckTest : public QObject {
    Q_OBJECT

  private:
    // A shown window holding `control`, named `name`.
    template <class Control>
    static std::unique_ptr<QWidget> windowWith(Control* control, const char* name) {
        auto window = std::make_unique<QWidget>();
        window->setObjectName("window");
        control->setObjectName(name);
        (new QVBoxLayout(window.get()))->addWidget(control);
        window->show();
        return window;
    }

  private slots:
    void namedControlsPass() {
        auto* button = new QPushButton("C&lear Log...");
        button->setAccessibleName("Clear Log");
        button->setAccessibleDescription("Clear the whole log");
        auto window = windowWith(button, "cmdClearLog");
        auto* box = new QLineEdit;
        box->setAccessibleName("Number of dice");
        window->layout()->addWidget(box);
        auto* spin = new QSpinBox;  // its line edit is Qt's part of it
        spin->setAccessibleName("At least this many successes");
        window->layout()->addWidget(spin);
        auto* check = new QCheckBox("&Open Test");  // named after its caption by Qt
        window->layout()->addWidget(check);
        QCOMPARE(accessibilityFaults(window.get()), QStringList());
    }

    void aControlWithoutANameFails() {
        auto window = windowWith(new QLineEdit, "txtNameless");
        QCOMPARE(accessibilityFaults(window.get()),
                 QStringList{"txtNameless (QLineEdit) has no accessible name"});
    }

    void aControlNamedOtherwiseThanItsCaptionFails() {
        auto* button = new QPushButton("C&lear Log...");
        button->setAccessibleName("Clear the whole log");
        auto window = windowWith(button, "cmdClearLog");
        QCOMPARE(accessibilityFaults(window.get()),
                 QStringList{"cmdClearLog (QPushButton) is named \"Clear the whole log\", not "
                             "after its caption \"Clear Log\""});
    }

    void aSelectableLabelNamedInPlaceOfItsTextFails() {
        auto* label = new QLabel("This session: 3 rolls");
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        label->setAccessibleName("Luck of this session");
        auto window = windowWith(label, "lblSession");
        QCOMPARE(accessibilityFaults(window.get()).size(), 1);
    }

    void hiddenControlsAreLeftOut() {
        auto* shown = new QPushButton("Close");
        auto window = windowWith(shown, "cmdClose");
        auto* hidden = new QLineEdit;
        window->layout()->addWidget(hidden);
        hidden->hide();
        QCOMPARE(accessibilityFaults(window.get()), QStringList());
    }

    void aWindowWithoutControlsFails() {
        auto window = windowWith(new QLabel("Nothing to do"), "lblNothing");
        QCOMPARE(accessibilityFaults(window.get()), QStringList{"no visible control in window"});
    }
};

QTEST_MAIN(AccessibilityCheckTest)
#include "accessibility_check_test.moc"
