/*
 * Lays out the goal boxes, the answer line and the table, and carries a plan between them and the
 * worker. showPlan makes a query from the inputs and the goal boxes, gives the model an empty
 * table, hands both to the worker and asks for the rows in view. The fewest dice come back through
 * onFewestDiceReady, the rows go straight into the model. A changed goal is only announced by
 * goalChanged: nothing is worked out again until showPlan is called. A chosen cell or the Use
 * button leaves as a signal too, so the tab itself never touches the main window.
 */
#include "odds_window/plan_tab.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/planner.h"
#include "odds_window/plan_model.h"
#include "odds_window/plan_worker.h"
#include "ui_common/controls.h"
#include "ui_common/number_locale.h"
#include "ui_common/percent_text.h"

namespace odds_window {

namespace {

// The plan's table: Enter on a cell activates it wherever the platform's
// style would not.
class PlanTableView final : public QTableView {
  public:
    using QTableView::QTableView;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Return is the main key and Enter the keypad's. Returning early keeps the base class from
        // emitting activated a second time for the same key press, and the accepted event does not
        // travel on to the parent widget.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            currentIndex().isValid()) {
            emit activated(currentIndex());
            event->accept();
            return;
        }
        // Arrows and the other keys, and Enter while no cell is current, keep the table's usual
        // handling.
        QTableView::keyPressEvent(event);
    }
};

}  // namespace

PlanTab::PlanTab(QWidget* parent) : QWidget(parent) {
    setObjectName("tabPlan");

    m_lblGoalStart = new QLabel;
    m_spnAtLeast = new QSpinBox;
    m_spnAtLeast->setObjectName("spnAtLeast");
    m_spnAtLeast->setRange(1, engine::kMostDice);
    m_spnAtLeast->setValue(1);
    m_lblGoalMiddle = new QLabel;
    m_spnChance = new QDoubleSpinBox;
    m_spnChance->setObjectName("spnChance");
    // The bounds keep the goal strictly between impossible and certain: divided by 100 in showPlan
    // they give a chance of 0.01 to 0.9999.
    m_spnChance->setRange(1.0, 99.99);
    m_spnChance->setDecimals(2);
    m_spnChance->setValue(90.0);
    // The labels get their words, and the & that marks their keys, in describeGoal; the buddy is
    // what makes such a key move the focus to the box.
    m_lblGoalStart->setBuddy(m_spnAtLeast);
    m_lblGoalMiddle->setBuddy(m_spnChance);

    auto* goal = new QHBoxLayout;
    goal->addWidget(m_lblGoalStart);
    goal->addWidget(m_spnAtLeast);
    goal->addWidget(m_lblGoalMiddle);
    goal->addWidget(m_spnChance);
    goal->addStretch();

    m_lblFewest = new QLabel;
    m_lblFewest->setObjectName("lblFewest");
    m_lblFewest->setWordWrap(true);
    m_lblFewest->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_cmdUse = ui_common::makeButton("cmdUseDice");
    auto* answer = new QHBoxLayout;
    answer->addWidget(m_lblFewest, 1);
    answer->addWidget(m_cmdUse);

    m_lblAxes = new QLabel;
    m_lblAxes->setObjectName("lblPlanAxes");

    m_model = new PlanModel(this);
    m_table = new PlanTableView;
    m_table->setObjectName("tblPlan");
    m_table->setModel(m_model);
    // The view does not take ownership of its delegate, so the table is made its parent to have it
    // deleted in time.
    m_table->setItemDelegate(new CurrentPoolOutline(m_table));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys still move between them.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    // Fixed sections take their size from the defaults alone: the row height set just below and
    // the column width that retranslate measures.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_lblAxes->setBuddy(m_table);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(goal);
    layout->addLayout(answer);
    layout->addWidget(m_lblAxes);
    layout->addWidget(m_table, 1);

    // Connected after the boxes got their first values, so building the tab emits no goalChanged.
    connect(m_spnAtLeast, &QSpinBox::valueChanged, this, &PlanTab::goalChanged);
    connect(m_spnChance, &QDoubleSpinBox::valueChanged, this, &PlanTab::goalChanged);
    // The button can be pressed while a new answer is still being worked out; m_fewest is empty
    // then, and the press does nothing.
    connect(m_cmdUse, &QPushButton::clicked, this, [this] {
        if (m_fewest && m_fewest->dice) emit diceCountChosen(*m_fewest->dice);
    });
    connect(m_table, &QTableView::clicked, this, &PlanTab::onCellActivated);
    connect(m_table, &QTableView::activated, this, &PlanTab::onCellActivated);

    // wantRowsInView uses the worker, so it is made before the scroll bar and the event filter can
    // lead there.
    m_worker = new PlanWorker(this);
    connect(m_worker, &PlanWorker::fewestDiceReady, this, &PlanTab::onFewestDiceReady);
    // The model needs no check for outdated rows: the worker drops the results of an older plan
    // before it emits.
    connect(m_worker, &PlanWorker::rowsReady, m_model, &PlanModel::setRows);
    // The rows in view change with scrolling and with the table's size.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PlanTab::wantRowsInView);
    m_table->viewport()->installEventFilter(this);
    retranslate();
}

// Runs at the end of the constructor and again on each language change, so it rebuilds the texts
// from what the tab holds (m_query, m_fewest) and must also work before the first plan.
void PlanTab::retranslate() {
    m_spnChance->setAccessibleName(tr("With a chance of at least this many percent"));
    // The spin box writes its percent as the language does: "90.00%",
    // German "90,00 %".
    const ui_common::PercentAffixes percent = ui_common::percentAffixes();
    m_spnChance->setLocale(ui_common::numberLocale());
    m_spnChance->setPrefix(percent.prefix);
    m_spnChance->setSuffix(percent.suffix);
    // The answer is what a screen reader reads, and is told of anew.
    m_lblFewest->setAccessibleDescription(tr("The fewest dice for the goal"));
    ui_common::setCaption(m_cmdUse, tr("&Use"), tr("Put this many dice into the main window"));
    m_table->setAccessibleName(tr("Chance of the goal for each dice count and target number"));
    // Columns as wide as the widest chance, whatever is known yet: sizing
    // them to their contents would ask for rows out of view.
    int widest = 0;
    for (const PlanCell cell : {PlanCell{1.0, true}, PlanCell{0.999999, false}}) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(cellText(cell)));
    }
    // The margin of three average characters keeps the widest text off the cell's edges.
    m_table->horizontalHeader()->setDefaultSectionSize(widest +
                                                       3 * fontMetrics().averageCharWidth());
    describeGoal(m_query.openTest);
    showFewest();
}

void PlanTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

const PlanTable& PlanTab::table() const { return m_model->table(); }

// Only listens: the event goes on to the viewport whatever is asked of the worker here.
bool PlanTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        wantRowsInView();
    }
    return QWidget::eventFilter(watched, event);
}

void PlanTab::wantRowsInView() {
    const int rows = m_model->rowCount();
    if (rows == 0) return;
    // Before the table is laid out nothing is in view: the first screenful.
    int first = m_table->rowAt(0);
    int last = m_table->rowAt(m_table->viewport()->height() - 1);
    if (first < 0) first = 0;
    if (last < 0) last = std::min(rows, first + PlanWorker::kRowsPerBlock) - 1;
    std::vector<int> blocks;
    // Starts at the block that holds the first row in view. With rows 40 to 70 in view, 40 / 32 *
    // 32 is 32, so blocks 32 and 64 are looked at.
    for (int block = first / PlanWorker::kRowsPerBlock * PlanWorker::kRowsPerBlock; block <= last;
         block += PlanWorker::kRowsPerBlock) {
        // A block's first row speaks for all of it, since the worker delivers the rows of a block
        // together.
        if (!m_model->hasRow(block)) blocks.push_back(block);
    }
    // Sent even when empty: the list replaces the worker's, so blocks that were scrolled out of
    // view before their turn are not worked out.
    m_worker->want(blocks);
}

void PlanTab::onFewestDiceReady(const engine::FewestDice& fewest) {
    m_fewest = fewest;
    showFewest();
    // Without a dice count no pool reaches the goal, and there is nothing for Use to put into the
    // main window.
    m_cmdUse->setEnabled(fewest.dice.has_value());
}

// Words the answer from m_query, so m_fewest must belong to that same query; showPlan resets it
// whenever it replaces the query. Before the first plan the label stays as it is.
void PlanTab::showFewest() {
    if (m_fewest) {
        m_lblFewest->setText(fewestDiceText(m_query, *m_fewest));
    } else if (m_planned) {
        m_lblFewest->setText(tr("Working out the fewest dice..."));
    }
}

void PlanTab::describeGoal(bool openTest) {
    // "At least [k] successes with a chance of at least [p]%", or with Open
    // Test "A highest total of at least [k] with a chance of ...".
    m_lblGoalStart->setText(openTest ? tr("A highest total of &at least") : tr("&At least"));
    m_lblGoalMiddle->setText(openTest ? tr("with a &chance of at least")
                                      : tr("successes with a &chance of at least"));
    // The accessible names repeat the labels' words without the & of the keys.
    m_spnAtLeast->setAccessibleName(openTest ? tr("A highest total of at least")
                                             : tr("At least this many successes"));
    m_lblAxes->setText(openTest ? tr("Chance by &dice (down) and highest total (across):")
                                : tr("Chance by &dice (down) and target number (across):"));
}

void PlanTab::showPlan(const OddsInputs& inputs, const startup::Settings& settings) {
    describeGoal(inputs.openTest);
    m_query = planQuery(inputs, settings,
                        {.atLeast = m_spnAtLeast->value(), .chance = m_spnChance->value() / 100.0});
    const PlanTable laidOut = planTable(m_query);
    m_model->setTable(laidOut);
    m_fewest.reset();
    m_planned = true;
    showFewest();
    // Use keeps its state until the answer comes (a few milliseconds): a
    // button disabled under the keyboard's focus would hand the focus on.
    m_worker->setPlan(m_query, laidOut);
    wantRowsInView();
}

void PlanTab::onCellActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    const PlanTable& plan = table();
    // Row 0 is one die and column 0 is target 2, so row 6, column 3 means 7 dice against 5.
    const int dice = index.row() + 1;
    if (plan.openTest) {
        // The columns are highest totals: only the dice count is the pool's.
        emit diceCountChosen(dice);
    } else {
        emit poolChosen(dice, plan.targets[static_cast<std::size_t>(index.column())]);
    }
}

}  // namespace odds_window
