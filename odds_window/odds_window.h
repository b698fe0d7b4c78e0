// The odds window: the exact chances of the roll the main window would
// make, kept live. The Chances tab shows them as a chart (bars: exactly k;
// line: k or more) and a table, with a summary; Pin keeps the pool of the
// moment beside the live one for comparing. The Plan tab answers the
// reverse question: the fewest dice for a goal, and the goal's chance for
// every pool at a glance.
//
// The main window hands it its inputs after every change (setInputs); the
// window subscribes to the settings store and recomputes when a save
// changes the settings. It never draws a die and never writes into the
// main window: a pool chosen on the Plan tab is a signal the main window
// acts on. Input that Roll would refuse shows Roll's sentence instead.
// Copy Table puts the table on the clipboard as tab-separated text; Save
// Chart writes the chart as a PNG file.
#pragma once

#include <QDialog>
#include <optional>

#include "odds_window/odds_view.h"
#include "startup/settings_store.h"
#include "ui_common/window_services.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace odds_window {

class OddsChart;
class OddsModel;
class PlanTab;

class OddsWindow final : public QDialog {
    Q_OBJECT

  public:
    OddsWindow(ui_common::WindowServices services, QWidget* parent);
    ~OddsWindow() override;

    // Takes these inputs, and recomputes while the window is shown (when it
    // is closed, the next showing does).
    void setInputs(const OddsInputs& inputs);

    // The Chances tab's view of the current inputs (worked out now if the
    // tab was hidden when they changed).
    const OddsView& view();
    const std::optional<OddsView>& pinned() const { return m_pinned; }

    // Writes the chart as a PNG file; false when it cannot be written.
    bool saveChart(const QString& path);

  signals:
    // From the Plan tab: the main window should hold this pool.
    void diceCountChosen(int dice);
    void poolChosen(int dice, int target);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Sets the window's own texts in the language spoken now, and works the
    // odds' words and numbers out again in it.
    void retranslate();
    void recompute();
    // Works the Chances tab out again, if it is stale.
    void refreshChances();
    void showChances();
    void recomputePlan();
    void onPinClicked();
    void onCopyTableClicked();
    void onSaveChartClicked();

    ui_common::WindowServices m_services;
    startup::SettingsStore::Subscription m_subscription;
    OddsInputs m_inputs;
    OddsView m_view;
    std::optional<OddsView> m_pinned;
    // What the pinned pool was worked out from, to word it again.
    OddsInputs m_pinnedInputs;
    startup::Settings m_pinnedSettings;
    // Each tab is worked out while it is the one shown, and when it is next
    // shown otherwise: a hidden tab costs nothing per keystroke.
    bool m_chancesStale = true;
    bool m_planStale = true;

    QTabWidget* m_tabs = nullptr;
    QLabel* m_lblSummary = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_lblRefused = nullptr;
    OddsChart* m_chart = nullptr;
    OddsModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_cmdPin = nullptr;
    QPushButton* m_cmdCopyTable = nullptr;
    QPushButton* m_cmdSaveChart = nullptr;
    QPushButton* m_cmdClose = nullptr;
    PlanTab* m_plan = nullptr;
};

}  // namespace odds_window
