// What the windows share: the services a window reaches outside itself.
//
// A window never finds a service on its own: the program's entry builds the
// real ones (settings store, dice, registry, program starter, clipboard,
// beep, message boxes, file chooser, roll log, file layer;
// system_services.h; the translator of translations/) and passes them in as
// WindowServices; tests pass fakes that count beeps and record messages
// instead of blocking.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace engine {
class UniformSource;
}
namespace history {
class RollLog;
}
namespace launcher {
class Registry;
class ProgramStarter;
}  // namespace launcher
namespace startup {
class FileLayer;
class SettingsStore;
}  // namespace startup
namespace translations {
class Translator;
}  // namespace translations
namespace table_client {
class Network;
}

namespace ui_common {

// The system's default beep.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The clipboard: emptied, then given plain text.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
};

// Modal message boxes with OK only: a warning (a sentence saying what went
// wrong and what to do) and a plain message without an icon.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void warn(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void inform(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool ask(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A line of text asked for, `proposal` offered; empty when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& caption,
                                           const QString& prompt, const QString& proposal) = 0;
};

// Asks where to save a file, or which file to open; empty when the user
// cancels.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption,
                                   const QString& suggestedName, const QString& filter) = 0;
    virtual QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter) = 0;
};

// Everything a window reaches outside itself. All must outlive the windows.
struct WindowServices {
    startup::SettingsStore& settings;
    engine::UniformSource& dice;
    launcher::Registry& registry;
    launcher::ProgramStarter& starter;
    Clipboard& clipboard;
    Beeper& beeper;
    MessageBoxes& messages;
    FileChooser& fileChooser;
    history::RollLog& rollLog;
    // The files the windows write for the player (an export), written whole
    // or not at all (startup::replaceFileContents).
    startup::FileLayer& files;
    // The language the windows speak, which the main window's Language menu
    // chooses.
    translations::Translator& translator;
    // The network a shared table is reached over (table_client/), where the
    // build has the table; none elsewhere, and the Table menu is left out.
    table_client::Network* tableNetwork = nullptr;
    // The folder the seats' tokens are kept in, shared with korvessan-roll
    // (table_client/seat_tokens.h); empty: a seat lasts as long as the
    // program.
    std::string tableTokenFolder{};
};

}  // namespace ui_common
