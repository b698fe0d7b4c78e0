// The About and Options dialog driven through real widgets, with the
// settings file in a folder of the test's own and fake launcher seams.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "about_dialog/frm_about.h"
#include "about_dialog/launcher/sysinfo.h"
#include "main_window/velk.h"
#include "startup/file_layer.h"
#include "startup/statup.h"
#include "support/gui_fakes.h"
#include "support/scripted_source.h"
#include "support/temp_folder.h"

namespace {

// Fails every save at the temporary file, as a read-only folder would.
class FailingFiles final : public statup::FileLayer {
  public:
    std::string CheckReplaceable(const std::string&) override { return {}; }
    std::string MakeFolders(const std::string&) override { return {}; }
    std::string CreateTemp(const std::string&, std::string&, Handle&) override {
        return "Permission denied";
    }
    std::string Write(Handle, std::string_view) override { return {}; }
    std::string Sync(Handle) override { return {}; }
    std::string Close(Handle) override { return {}; }
    std::string Rename(const std::string&, const std::string&) override { return {}; }
    void Remove(const std::string&) override {}
};

// Entry 1 names a tool, or nothing at all.
class OneEntryRegistry final : public sysinfo::Registry {
  public:
    std::string toolPath;
    long Open(sysinfo::KeyHandle, const std::string& subKey, std::uint32_t,
              sysinfo::KeyHandle* key) override {
        if (toolPath.empty() || subKey != sysinfo::kEntry1Key) return sysinfo::kErrorFileNotFound;
        *key = 1;
        return sysinfo::kErrorSuccess;
    }
    long Query(sysinfo::KeyHandle, const std::string&, std::uint32_t* type, unsigned char* data,
               std::uint32_t* size) override {
        *type = sysinfo::kRegSz;
        std::copy(toolPath.begin(), toolPath.end(), data);
        data[toolPath.size()] = 0;
        *size = static_cast<std::uint32_t>(toolPath.size() + 1);
        return sysinfo::kErrorSuccess;
    }
    long Close(sysinfo::KeyHandle) override { return sysinfo::kErrorSuccess; }
};

class RecordingStarter final : public sysinfo::ProgramStarter {
  public:
    QStringList started;
    bool FileExists(const std::string&) override { return false; }
    bool Start(const std::string& path) override {
        started << QString::fromStdString(path);
        return true;
    }
    std::string FallbackTool() override { return {}; }
};

class RecordingMessages final : public sysinfo::MessageSink {
  public:
    QStringList shown;
    void Show(const std::string& caption, const std::string& text) override {
        shown << QString::fromStdString(caption + ": " + text);
    }
};

}  // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<testing_support::TempFolder> folder;
    std::unique_ptr<frmAbout> dialog;
    OneEntryRegistry registry;
    RecordingStarter starter;
    RecordingMessages messages;
    testing_support::RecordingWarnings warnings;
    FailingFiles brokenFiles;

    AboutServices Services(bool failSaves = false) {
        AboutServices services;
        services.registry = &registry;
        services.starter = &starter;
        services.messages = &messages;
        services.warnings = &warnings;
        if (failSaves) services.files = &brokenFiles;
        return services;
    }
    template <class T = QWidget>
    T* Find(const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no widget named %s", name);
        return w;
    }
    QLineEdit* OverNumBox() { return Find<QLineEdit>("txtOverNum"); }
    void Open(bool failSaves = false) {
        if (!dialog) dialog = std::make_unique<frmAbout>(Services(failSaves));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    QString SavedFile() { return QString::fromStdString(folder->Read("velk.ini")); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

  private slots:
    void init() {
        folder = std::make_unique<testing_support::TempFolder>();
        statup::SetStartupContext({"", folder->Path(), folder->Path()});
        statup::AllowSuccess = false;
        statup::OverNum = 6;
        registry.toolPath.clear();
        starter.started.clear();
        messages.shown.clear();
        warnings = testing_support::RecordingWarnings();
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() {
        dialog.reset();
        folder.reset();
        statup::SetStartupContext({});
        QLocale::setDefault(QLocale::c());
    }

    // One row per line reads as the table it is.
    // clang-format off
    void controlsStandWhereTheLayoutSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("units");
        auto row = [](const char* name, int l, int t, int w, int h) {
            QTest::newRow(name) << name << QRect(l, t, w, h);
        };
        row("picIcon", 240, 240, 540, 540);
        row("lblTitle", 1050, 240, 3885, 480);
        row("lblVersion", 1050, 780, 3885, 225);
        row("lblDescription", 210, 1125, 5325, 570);
        row("txtOverNum", 120, 2040, 495, 285);
        row("chkOverSuccess", 720, 2040, 2775, 375);
        row("cmdOK", 4260, 2520, 1260, 345);
        row("lblDisclaimer", 255, 2625, 3870, 825);
        row("cmdSysInfo", 4260, 3075, 1245, 345);
    }
    // clang-format on
    void controlsStandWhereTheLayoutSays() {
        QFETCH(QString, name);
        QFETCH(QRect, units);
        Open();
        QCOMPARE(Find(name.toLatin1())->geometry(),
                 QRect(units.x() / 15, units.y() / 15, units.width() / 15, units.height() / 15));
    }

    void windowAndLoadRoutine() {
        Open();
        QCOMPARE(dialog->size(), QSize(382, 237));
        QCOMPARE(dialog->geometry().topLeft(), QPoint(156, 129));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(dialog->isModal());
        QVERIFY(!dialog->parentWidget());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog->windowTitle(), QString("About Korvessan Dice Roller"));
        QCOMPARE(Find<QLabel>("lblTitle")->text(), QString("Korvessan Dice Roller"));
        QCOMPARE(Find<QLabel>("lblVersion")->text(), QString("Version 2.0.3"));
        QVERIFY(!Find<QLabel>("lblDescription")->text().isEmpty());
        QCOMPARE(Find<QLabel>("lblDisclaimer")->text(), QString());
        QCOMPARE(Find<QLabel>("picIcon")->pixmap().size(), QSize(32, 32));
        QCOMPARE(Find<QCheckBox>("chkOverSuccess")->text(), QString("Allow Success Over XX TN"));
        QCOMPARE(Find<QPushButton>("cmdSysInfo")->text(), QString("&System Info..."));
        QCOMPARE(Find("Line1_1")->geometry(), QRect(6, 163, 371, 1));
        QCOMPARE(Find("Line1_0")->geometry(), QRect(7, 164, 370, 2));
        QCOMPARE(Find("Line1_1")->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(Find("Line1_0")->palette().color(QPalette::Window), QColor(255, 255, 255));

        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdOK"));
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            Key(Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdSysInfo", "chkOverSuccess", "txtOverNum", "cmdOK"}));
    }

    // One row per line reads as the table it is.
    // clang-format off
    void loadShowsTheSettings_data() {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<int>("overNum");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off and 6") << false << 6 << "6";
        QTest::newRow("on and 6") << true << 6 << "6";
        QTest::newRow("0 shows as 6") << false << 0 << "6";
        QTest::newRow("negative stays") << true << -3 << "-3";
        QTest::newRow("largest") << false << 32767 << "32767";
    }
    // clang-format on
    void loadShowsTheSettings() {
        QFETCH(bool, allow);
        QFETCH(int, overNum);
        QFETCH(QString, shown);
        statup::AllowSuccess = allow;
        statup::OverNum = static_cast<std::int16_t>(overNum);
        Open();
        QCOMPARE(Find<QCheckBox>("chkOverSuccess")->isChecked(), allow);
        QCOMPARE(OverNumBox()->text(), shown);
    }

    // One row per line reads as the table it is.
    // clang-format off
    void overNumBoxNeverReadsZero_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("delete all") << "delete" << "" << "C" << "6";
        QTest::newRow("type 0 over selection") << "type" << "0" << "C" << "6";
        QTest::newRow("lone minus") << "type" << "-" << "C" << "6";
        QTest::newRow("typed point vanishes") << "type" << "1." << "C" << "1";
        QTest::newRow("typed digits") << "type" << "12" << "C" << "12";
        QTest::newRow("paste 12abc") << "paste" << "12abc" << "C" << "12";
        QTest::newRow("paste abc") << "paste" << "abc" << "C" << "6";
        QTest::newRow("paste 2.5, period locale") << "paste" << "2.5" << "C" << "2.5";
        QTest::newRow("paste 2.5, comma locale") << "paste" << "2.5" << "de_DE" << "2";
        QTest::newRow("paste 0.4") << "paste" << "0.4" << "C" << "0.4";
    }
    // clang-format on
    void overNumBoxNeverReadsZero() {
        QFETCH(QString, edit);
        QFETCH(QString, input);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        Open();
        QLineEdit* box = OverNumBox();
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (edit == "delete") QTest::keyClick(box, Qt::Key_Backspace);
        if (edit == "type") QTest::keyClicks(box, input);
        if (edit == "paste") {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(box->text(), shown);
    }

    void normalTextKeepsCaretAndSelection() {
        Open();
        QLineEdit* box = OverNumBox();
        box->setFocus(Qt::OtherFocusReason);
        box->setCursorPosition(1);
        QTest::keyClicks(box, "2");
        QCOMPARE(box->text(), QString("62"));
        box->setSelection(0, 1);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), QString("62"));
    }

    // One row per line reads as the table it is.
    // clang-format off
    void okEnterAndEscSave_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        QTest::newRow("click OK") << "click" << "cmdOK";
        QTest::newRow("Enter on OK") << "enter" << "cmdOK";
        QTest::newRow("Enter in the number box") << "enter" << "txtOverNum";
        QTest::newRow("Enter on the check box") << "enter" << "chkOverSuccess";
        QTest::newRow("Esc") << "esc" << "txtOverNum";
    }
    // clang-format on
    void okEnterAndEscSave() {
        QFETCH(QString, how);
        QFETCH(QString, focus);
        Open();
        QTest::mouseClick(Find("chkOverSuccess"), Qt::LeftButton);
        OverNumBox()->setText("12");
        Find(focus.toLatin1())->setFocus(Qt::OtherFocusReason);
        if (how == "click") QTest::mouseClick(Find("cmdOK"), Qt::LeftButton);
        if (how == "enter") Key(Qt::Key_Return);
        if (how == "esc") Key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(SavedFile(), QString("[Settings]\r\nAllowSuccess= 1 \r\nOverNum=12\r\n"));
        QVERIFY(statup::AllowSuccess);
        QCOMPARE(statup::OverNum, 12);
        QVERIFY(starter.started.isEmpty());
    }

    void zeroSettingSavesAsSix() {
        statup::OverNum = 0;
        Open();
        QTest::mouseClick(Find("cmdOK"), Qt::LeftButton);
        QCOMPARE(SavedFile(), QString("[Settings]\r\nAllowSuccess= 0 \r\nOverNum=6\r\n"));
        QCOMPARE(statup::OverNum, 6);
    }

    void closeBoxLeavesNoTrace() {
        Open();
        QTest::mouseClick(Find("chkOverSuccess"), Qt::LeftButton);
        OverNumBox()->setText("12");
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(folder->File("velk.ini"))));
        QVERIFY(!statup::AllowSuccess);
        QCOMPARE(statup::OverNum, 6);

        Open();  // the same object again: loaded anew from the settings
        QVERIFY(!Find<QCheckBox>("chkOverSuccess")->isChecked());
        QCOMPARE(OverNumBox()->text(), QString("6"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdOK"));
    }

    // One row per line reads as the table it is.
    // clang-format off
    void failedSaveKeepsTheDialogOpen_data() {
        QTest::addColumn<bool>("failingFiles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("file cannot be written") << true << "12" << "Permission denied";
        QTest::newRow("number out of range") << false << "40000" << "32767";
    }
    // clang-format on
    void failedSaveKeepsTheDialogOpen() {
        QFETCH(bool, failingFiles);
        QFETCH(QString, text);
        QFETCH(QString, mentions);
        folder->Write("velk.ini", "old");
        Open(failingFiles);
        QTest::mouseClick(Find("chkOverSuccess"), Qt::LeftButton);
        OverNumBox()->setText(text);
        QTest::mouseClick(Find("cmdOK"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(OverNumBox()->text(), text);
        QVERIFY(Find<QCheckBox>("chkOverSuccess")->isChecked());
        QCOMPARE(warnings.captions, QStringList{"Korvessan Dice Roller"});
        QVERIFY2(warnings.texts.value(0).contains(mentions), qPrintable(warnings.texts.value(0)));
        QCOMPARE(SavedFile(), QString("old"));
        QVERIFY(!statup::AllowSuccess);
        QCOMPARE(statup::OverNum, 6);
    }

    void systemInfoButtonRunsTheLauncher() {
        Open();
        Find("cmdSysInfo")->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Return);  // Enter on the focused System Info button starts the tool
        QCOMPARE(
            messages.shown,
            QStringList{"Korvessan Dice Roller: System Information Is Unavailable At This Time"});
        QVERIFY(dialog->isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(folder->File("velk.ini"))));

        registry.toolPath = "/opt/tools/msinfo32";
        QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(starter.started, QStringList{"/opt/tools/msinfo32"});
        QCOMPARE(messages.shown.size(), 1);
    }

    void aboutCommandOpensOneDialogAndTheNextRollUsesItsSettings() {
        testing_support::ScriptedSource source;
        testing_support::CountingBeeper beeper;
        VelkServices services;
        services.source = &source;
        services.beeper = &beeper;
        services.warnings = &warnings;
        services.about = Services();
        velk window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAction* about = window.findChild<QAction*>("About");
        QVERIFY(about);

        QPointer<QWidget> firstDialog;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            firstDialog = shown;
            QTest::mouseClick(shown->findChild<QCheckBox*>("chkOverSuccess"), Qt::LeftButton);
            shown->findChild<QLineEdit*>("txtOverNum")->setText("3");
            QTest::keyClick(shown->findChild<QPushButton*>("cmdOK"), Qt::Key_Return);
        });
        about->trigger();  // returns when the modal dialog has closed
        QVERIFY(firstDialog);
        QVERIFY(statup::AllowSuccess);
        QCOMPARE(statup::OverNum, 3);

        // 4 at target 4 is one success; 10 is one plus two bonus successes.
        window.findChild<QLineEdit*>("txtNumDice")->setText("2");
        source.Push({4, 6, 4});
        QTest::mouseClick(window.findChild<QPushButton*>("cmdRoll"), Qt::LeftButton);
        QCOMPARE(window.findChild<QLineEdit*>("txtSuccess")->text(), QString("4"));

        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QCOMPARE(shown, firstDialog.data());
            QCOMPARE(shown->findChild<QLineEdit*>("txtOverNum")->text(), QString("3"));
            shown->close();
        });
        about->trigger();
    }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
