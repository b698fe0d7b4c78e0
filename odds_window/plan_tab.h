// The odds window's Plan tab: "At least [k] successes with a chance of at
// least [p]%", the fewest dice that reach it (Use puts that count into the
// main window), and the table of every pool of 1 to 30 dice against every
// target number, a cell of which (clicked, or Enter) sets the main window's
// dice count and target number. The tab only lays the plan out; its worker
// works out the answer and the rows in view, which show as they come.
#pragma once

#include <QWidget>
#include <optional>

#include "odds_window/odds_view.h"
#include "odds_window/plan_view.h"
#include "startup/settings.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace odds_window {

class PlanModel;
class PlanWorker;

class PlanTab final : public QWidget {
    Q_OBJECT

  public:
    explicit PlanTab(QWidget* parent = nullptr);

    // Lays the plan for these inputs and settings out, and has it worked
    // out.
    void showPlan(const OddsInputs& inputs, const startup::Settings& settings);
    const PlanTable& table() const;
    // The fewest dice once worked out.
    const std::optional<engine::FewestDice>& fewest() const { return m_fewest; }

  signals:
    void diceCountChosen(int dice);
    void poolChosen(int dice, int target);
    // The goal changed: the plan must be computed again.
    void goalChanged();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Sets the tab's texts and number conventions in the language spoken
    // now.
    void retranslate();
    // The goal's words and the table's caption: of successes, or with Open
    // Test of the highest total.
    void describeGoal(bool openTest);
    // The answer, once worked out, or that it is being worked out.
    void showFewest();
    void onCellActivated(const QModelIndex& index);
    void onFewestDiceReady(const engine::FewestDice& fewest);
    // Asks the worker for the rows in view that are not known yet.
    void wantRowsInView();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* m_lblGoalStart = nullptr;
    QLabel* m_lblGoalMiddle = nullptr;
    QSpinBox* m_spnAtLeast = nullptr;
    QDoubleSpinBox* m_spnChance = nullptr;
    QLabel* m_lblFewest = nullptr;
    QLabel* m_lblAxes = nullptr;
    QPushButton* m_cmdUse = nullptr;
    PlanModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    PlanQuery m_query;
    // Whether a plan was asked for (showPlan) since the tab was made.
    bool m_planned = false;
    std::optional<engine::FewestDice> m_fewest;
    PlanWorker* m_worker = nullptr;
};

}  // namespace odds_window
