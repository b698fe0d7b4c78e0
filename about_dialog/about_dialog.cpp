#include "about_dialog/about_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "about_dialog/about_dialog_layout.h"
#include "engine/conversions.h"
#include "korvessan/build_info.h"
#include "launcher/launcher.h"
#include "startup/settings_store.h"
#include "translations/translator.h"
#include "ui_common/accessible_names.h"
#include "ui_common/file_reason_text.h"
#include "ui_common/resources.h"
#include "ui_common/rewrite_on_change.h"
#include "ui_common/texts.h"
#include "ui_common/units.h"

namespace about_dialog {

namespace {

// Why the settings were not saved, in the player's language; the English
// is startup::settingsSaveErrorText's, word for word.
QString saveErrorText(const startup::SettingsSaveError& error) {
    switch (error.kind) {
        case startup::SettingsSaveError::Kind::OutOfRange:
            return QCoreApplication::translate(
                       "about_dialog",
                       "The points per bonus success (%1) must lie between -32768 and 32767. "
                       "Enter a smaller number and press OK again.")
                .arg(QString::fromStdString(error.overNumText));
        case startup::SettingsSaveError::Kind::LineBreak:
            return QCoreApplication::translate(
                "about_dialog", "The points per bonus success cannot hold a line break.");
        case startup::SettingsSaveError::Kind::NotWritten:
            break;
    }
    return QCoreApplication::translate(
               "about_dialog", "The settings could not be saved to %1: %2. Nothing was changed.",
               "%2: the system's words for what went wrong")
        .arg(QString::fromStdString(error.path), ui_common::fileReasonText(error.reason));
}

// The points per bonus success a new installation has, as the box shows it.
QString defaultOverNumText() {
    return QString::fromStdString(engine::numberText(engine::kDefaultOverNum));
}

// The launcher's message: the window's own message box, over this dialog.
class DialogMessage final : public launcher::MessageSink {
  public:
    DialogMessage(ui_common::MessageBoxes& boxes, QWidget* parent)
        : m_boxes(boxes), m_parent(parent) {}
    void show(const std::string& caption, const std::string& text) override {
        // The launcher's one sentence, in the player's language.
        const QString words =
            text == launcher::kUnavailableMessage
                ? AboutDialog::tr("System Information Is Unavailable At This Time")
                : QString::fromStdString(text);
        m_boxes.inform(m_parent, QString::fromStdString(caption), words);
    }

  private:
    ui_common::MessageBoxes& m_boxes;
    QWidget* m_parent;
};

// The place of a control of this dialog (or of its client area on the
// screen), in pixels.
QRect placeOf(std::string_view name) {
    return ui_common::units(ui_common::findPlace(kAboutDialogPlaces, name).value());
}

}  // namespace

AboutDialog::AboutDialog(ui_common::WindowServices services)
    : QDialog(nullptr), m_services(services) {
    setObjectName("frmAbout");
    // Fixed border, close box only, no icon of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(placeOf("client").size());

    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName("picIcon");
    m_picIcon->setGeometry(placeOf("picIcon"));
    m_picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picIcon->setAlignment(Qt::AlignCenter);
    m_picIcon->setPixmap(ui_common::dieIconPixmap());

    QPalette blackText = palette();
    blackText.setColor(QPalette::WindowText, Qt::black);

    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName("lblTitle");
    m_lblTitle->setGeometry(placeOf("lblTitle"));
    m_lblTitle->setPalette(blackText);

    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName("lblVersion");
    m_lblVersion->setGeometry(placeOf("lblVersion"));

    m_lblDescription = new QLabel(this);
    m_lblDescription->setObjectName("lblDescription");
    m_lblDescription->setGeometry(placeOf("lblDescription"));
    m_lblDescription->setWordWrap(true);
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDescription->setPalette(blackText);

    m_txtOverNum = new QLineEdit(defaultOverNumText(), this);
    m_txtOverNum->setObjectName("txtOverNum");
    m_txtOverNum->setGeometry(placeOf("txtOverNum"));
    m_txtOverNum->setAlignment(Qt::AlignCenter);
    // The user's own decimal separator, not the language's: the box's text
    // goes into velk.ini as it stands, the same in every language.
    ui_common::rewriteOnChange(m_txtOverNum, [this](std::string_view text) {
        return engine::normaliseOverNumText(
            text, m_services.translator.userLocale().decimalPoint().toStdString());
    });

    m_chkOverSuccess = new QCheckBox(this);
    m_chkOverSuccess->setObjectName("chkOverSuccess");
    m_chkOverSuccess->setGeometry(placeOf("chkOverSuccess"));

    // The etched separator: grey over white, one pixel apart.
    auto line = [this](const char* name, QColor colour) {
        auto* l = new QFrame(this);
        l->setObjectName(name);
        l->setGeometry(placeOf(name));
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, colour);
        l->setPalette(p);
    };
    line("Line1_1", QColor(128, 128, 128));
    line("Line1_0", QColor(255, 255, 255));

    m_cmdOK = new QPushButton(this);
    m_cmdOK->setObjectName("cmdOK");
    m_cmdOK->setGeometry(placeOf("cmdOK"));
    m_cmdOK->setDefault(true);

    auto* lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setGeometry(placeOf("lblDisclaimer"));
    lblDisclaimer->setPalette(blackText);

    m_cmdSysInfo = new QPushButton(this);
    m_cmdSysInfo->setObjectName("cmdSysInfo");
    m_cmdSysInfo->setGeometry(placeOf("cmdSysInfo"));

    setTabOrder(m_cmdOK, m_cmdSysInfo);
    setTabOrder(m_cmdSysInfo, m_chkOverSuccess);
    setTabOrder(m_chkOverSuccess, m_txtOverNum);

    connect(m_cmdOK, &QPushButton::clicked, this, &AboutDialog::onOkClicked);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::onSysInfoClicked);
    retranslate();
}

void AboutDialog::retranslate() {
    setWindowTitle(tr("About %1").arg(ui_common::appTitle()));
    m_lblVersion->setText(tr("Version %1").arg(QString::fromUtf8(korvessan::kVersion)));
    m_picIcon->setAccessibleName(tr("Program icon"));
    m_lblDescription->setText(
        tr("Rolls open-ended dice pools and counts the successes against your target number."));
    m_txtOverNum->setAccessibleName(tr("Points over the target number per bonus success"));
    m_chkOverSuccess->setText(tr("Allow Success Over XX TN"));
    ui_common::nameAfterCaption(m_chkOverSuccess, m_chkOverSuccess->text(),
                                tr("Allow bonus successes over the target number: one for "
                                   "every so many points over it as the box before this says"));
    m_cmdOK->setText(tr("OK"));
    m_cmdSysInfo->setText(tr("&System Info..."));
    ui_common::nameAfterCaption(m_cmdSysInfo, m_cmdSysInfo->text(), QString());
}

void AboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // The client area's top-left at its place on the screen.
        setGeometry(QRect(placeOf("client").topLeft(), size()));
        loadRoutine();
        // Qt would restore the last focus; Enter must always mean OK.
        m_cmdOK->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void AboutDialog::loadRoutine() {
    setWindowTitle(tr("About %1").arg(ui_common::appTitle()));
    m_lblVersion->setText(tr("Version %1").arg(QString::fromUtf8(korvessan::kVersion)));
    m_lblTitle->setText(ui_common::appTitle());
    m_chkOverSuccess->setChecked(m_services.settings.current().allowSuccess);
    // The box's earlier contents were discarded when the dialog closed: it
    // starts from the default and the setting is written over it.
    {
        QSignalBlocker quiet(m_txtOverNum);
        m_txtOverNum->setText(defaultOverNumText());
    }
    const QString value =
        QString::fromStdString(engine::numberText(m_services.settings.current().overNum));
    if (m_txtOverNum->text() != value) m_txtOverNum->setText(value);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // Esc saves, like OK. Overriding reject() instead would make the close
    // box save too, since closing calls reject().
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        onOkClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutDialog::onOkClicked() {
    auto error =
        m_services.settings.save(m_chkOverSuccess->isChecked(), m_txtOverNum->text().toStdString());
    if (error) {
        m_services.messages.warn(this, ui_common::appTitle(), saveErrorText(*error));
        return;
    }
    accept();
}

void AboutDialog::onSysInfoClicked() {
    DialogMessage message(m_services.messages, this);
    launcher::startSysInfo(m_services.registry, m_services.starter, message);
}

}  // namespace about_dialog
