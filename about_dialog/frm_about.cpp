/*
 * Builds a fixed-size modal dialog and wires it to the settings in statup and to the sysinfo
 * launcher. The constructor lays out the controls once; each showing by the program refills them
 * from the settings, so edits left unsaved are dropped. OK and plain Esc share one save path,
 * which closes the dialog only on success. Services arrive as raw pointers, and the platform's own
 * stand in for null ones when they are needed.
 */
#include "about_dialog/frm_about.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "about_dialog/launcher/platform_launcher.h"
#include "about_dialog/launcher/sysinfo.h"
#include "engine/conversions.h"
#include "korvessan/build_info.h"
#include "startup/file_layer.h"
#include "startup/statup.h"

namespace {

// The message of the launcher: OK only, no icon.
class QtMessageBox final : public sysinfo::MessageSink {
  public:
    explicit QtMessageBox(QWidget* parent) : parent_(parent) {}
    void Show(const std::string& caption, const std::string& text) override {
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Ok, parent_);
        box.exec();
    }

  private:
    QWidget* parent_;
};

// Reads the default locale on each call, so a rewrite uses the separator in force at that moment,
// for example a comma under a German locale.
QString DecimalSeparator() { return QLocale().decimalPoint(); }

}  // namespace

// The title, version and stored settings wait for LoadRoutine. The controls are children of the
// dialog, which deletes them, so the destructor has nothing to release. The service pointers are
// copied but not owned: their targets must live as long as the dialog can use them.
frmAbout::frmAbout(AboutServices services) : QDialog(nullptr), services_(services) {
    setObjectName("frmAbout");
    // Fixed border, close box only, no icon of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // 15 layout units make one pixel, so 5730 by 3555 units come to 382 by 237 pixels.
    setFixedSize(5730 / 15, 3555 / 15);

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName("picIcon");
    picIcon_->setGeometry(ui_common::Units(240, 240, 540, 540));
    picIcon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon_->setAlignment(Qt::AlignCenter);
    picIcon_->setPixmap(ui_common::DieIconPixmap());
    picIcon_->setAccessibleName(tr("Program icon"));

    QPalette blackText = palette();
    blackText.setColor(QPalette::WindowText, Qt::black);

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName("lblTitle");
    lblTitle_->setGeometry(ui_common::Units(1050, 240, 3885, 480));
    lblTitle_->setPalette(blackText);

    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName("lblVersion");
    lblVersion_->setGeometry(ui_common::Units(1050, 780, 3885, 225));

    lblDescription_ = new QLabel(
        tr("Rolls open-ended dice pools and counts the successes against your target number."),
        this);
    lblDescription_->setObjectName("lblDescription");
    lblDescription_->setGeometry(ui_common::Units(210, 1125, 5325, 570));
    lblDescription_->setWordWrap(true);
    lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription_->setPalette(blackText);

    txtOverNum_ = new QLineEdit("6", this);
    txtOverNum_->setObjectName("txtOverNum");
    txtOverNum_->setGeometry(ui_common::Units(120, 2040, 495, 285));
    txtOverNum_->setAlignment(Qt::AlignCenter);
    txtOverNum_->setAccessibleName(tr("Points over the target number per bonus success"));
    ui_common::RewriteOnChange(txtOverNum_, [](std::string_view text) {
        return engine::NormaliseOverNumText(text, DecimalSeparator().toStdString());
    });

    chkOverSuccess_ = new QCheckBox(tr("Allow Success Over XX TN"), this);
    chkOverSuccess_->setObjectName("chkOverSuccess");
    chkOverSuccess_->setGeometry(ui_common::Units(720, 2040, 2775, 375));
    chkOverSuccess_->setAccessibleName(tr("Allow bonus successes over the target number"));

    // The etched separator: grey over white, one pixel apart.
    auto line = [this](const char* name, QRect rect, QColor colour) {
        auto* l = new QFrame(this);
        l->setObjectName(name);
        l->setGeometry(rect);
        // A QFrame without a frame style draws nothing itself; the background fill makes the line
        // visible, so its colour goes into the Window role.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, colour);
        l->setPalette(p);
    };
    // 90 / 15 gives left pixel 6 and 5564 / 15 + 1 gives width 371, so the grey line covers pixels
    // 6 to 376. The white one starts at 7 with width 370 and also ends at 376.
    line("Line1_1", QRect(90 / 15, 2445 / 15, (5654 - 90) / 15 + 1, 1), QColor(128, 128, 128));
    line("Line1_0", QRect(105 / 15, 2460 / 15, (5654 - 105) / 15 + 1, 2), QColor(255, 255, 255));

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(ui_common::Units(4260, 2520, 1260, 345));
    // QDialog clicks its default button on Enter, so Enter in the number box also reaches
    // OkProcedure.
    cmdOK_->setDefault(true);

    lblDisclaimer_ = new QLabel(this);
    lblDisclaimer_->setObjectName("lblDisclaimer");
    lblDisclaimer_->setGeometry(ui_common::Units(255, 2625, 3870, 825));
    lblDisclaimer_->setPalette(blackText);

    cmdSysInfo_ = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo_->setObjectName("cmdSysInfo");
    cmdSysInfo_->setGeometry(ui_common::Units(4260, 3075, 1245, 345));
    cmdSysInfo_->setAccessibleName(tr("System Info"));

    // Each call links one pair, and the calls must run in this order to chain OK, System Info,
    // check box and number box.
    setTabOrder(cmdOK_, cmdSysInfo_);
    setTabOrder(cmdSysInfo_, chkOverSuccess_);
    setTabOrder(chkOverSuccess_, txtOverNum_);

    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::OkProcedure);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

frmAbout::~frmAbout() = default;

void frmAbout::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, such as restoring a minimised window;
    // reloading then would wipe edits not yet saved.
    if (!event->spontaneous()) {
        // The client area's top-left at 2340, 1935 units from the screen's.
        setGeometry(2340 / 15, 1935 / 15, width(), height());
        LoadRoutine();
        // Qt would restore the last focus; Enter must always mean OK.
        cmdOK_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void frmAbout::LoadRoutine() {
    setWindowTitle(tr("About ") + ui_common::AppTitle());
    lblVersion_->setText(QStringLiteral("Version %1.%2.%3")
                             .arg(korvessan::kVersionMajor)
                             .arg(korvessan::kVersionMinor)
                             .arg(korvessan::kVersionRevision));
    lblTitle_->setText(ui_common::AppTitle());
    chkOverSuccess_->setChecked(statup::AllowSuccess);
    // The box's earlier contents were discarded when the dialog closed: it
    // starts from "6" and the setting is written over it.
    {
        // The blocker lasts to the end of this block, so the reset sends no change signal. The
        // setText after it does send one, which lets the rewrite see the stored value.
        QSignalBlocker quiet(txtOverNum_);
        txtOverNum_->setText("6");
    }
    const QString value = QString::fromStdString(engine::NumberText(statup::OverNum));
    if (txtOverNum_->text() != value) txtOverNum_->setText(value);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // Esc saves, like OK. Overriding reject() instead would make the close
    // box save too, since closing calls reject().
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OkProcedure();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::OkProcedure() {
    statup::FileLayer& files = services_.files ? *services_.files : statup::PlatformFileLayer();
    // The number goes over as the box's text, so judging it is left to SaveSettings. A returned
    // value is the message to show, and the dialog then stays open with its entries untouched.
    auto error = statup::SaveSettings(chkOverSuccess_->isChecked() ? 1 : 0,
                                      txtOverNum_->text().toStdString(), files);
    if (error) {
        ui_common::Warnings& warnings =
            services_.warnings ? *services_.warnings : ui_common::SystemWarnings();
        warnings.Warn(this, ui_common::AppTitle(), QString::fromStdString(*error));
        return;
    }
    accept();
}

void frmAbout::StartSysInfo() {
    // The two owners stay empty unless a service is null. Declared at function level, they keep a
    // created object alive until the launcher returns; the raw pointers below own nothing.
    std::unique_ptr<sysinfo::Registry> ownRegistry;
    std::unique_ptr<sysinfo::ProgramStarter> ownStarter;
    sysinfo::Registry* registry = services_.registry;
    sysinfo::ProgramStarter* starter = services_.starter;
    if (!registry) registry = (ownRegistry = sysinfo::MakePlatformRegistry()).get();
    if (!starter) starter = (ownStarter = sysinfo::MakePlatformStarter()).get();
    QtMessageBox qtMessages(this);
    sysinfo::MessageSink& messages = services_.messages ? *services_.messages : qtMessages;
    sysinfo::StartSysInfo(*registry, *starter, messages);
}
