/*
 * Shows the odds of the current inputs on two tabs and puts off the work for the tab that is
 * hidden. New inputs, settings, a new language or a new showing lead to recompute, which marks
 * both tabs stale and refreshes the one in front; switching tabs catches up the other. Chances
 * pass from computeOddsView into m_view, and showChances hands them with the optional m_pinned to
 * the labels, table model and chart. The plan tab gets the inputs and settings and does its own
 * work from there.
 */
#include "odds_window/odds_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "odds_window/odds_chart.h"
#include "odds_window/odds_model.h"
#include "odds_window/plan_tab.h"
#include "ui_common/accessible_names.h"
#include "ui_common/controls.h"
#include "ui_common/resources.h"
#include "ui_common/texts.h"
#include "ui_common/user_files.h"

namespace odds_window {

OddsWindow::OddsWindow(ui_common::WindowServices services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName("frmOdds");
    // A window of its own beside the main one, never modal.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowIcon(ui_common::dieIcon());
    resize(440, 600);

    m_lblSummary = new QLabel(this);
    m_lblSummary->setObjectName("lblSummary");
    m_lblSummary->setWordWrap(true);
    m_lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_chart = new OddsChart;
    m_chart->setObjectName("chartOdds");
    m_chart->setMinimumHeight(240);

    m_model = new OddsModel(this);
    m_table = new QTableView;
    m_table->setObjectName("tblOdds");
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of walking through the cells.
    m_table->setTabKeyNavigation(false);

    auto* chartAndTable = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartAndTable);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart, 3);
    chartLayout->addWidget(m_table, 2);

    m_lblRefused = new QLabel;
    m_lblRefused->setObjectName("lblRefused");
    m_lblRefused->setWordWrap(true);
    m_lblRefused->setAlignment(Qt::AlignCenter);

    m_pages = new QStackedWidget;
    m_pages->setObjectName("stkOdds");
    // The order sets the page numbers showChances uses: 0 for chart and table, 1 for the refusal.
    m_pages->addWidget(chartAndTable);
    m_pages->addWidget(m_lblRefused);

    m_cmdPin = ui_common::makeButton("cmdPin");
    m_cmdCopyTable = ui_common::makeButton("cmdCopyTable");
    m_cmdSaveChart = ui_common::makeButton("cmdSaveChart");
    auto* chancesButtons = new QHBoxLayout;
    chancesButtons->addWidget(m_cmdPin);
    chancesButtons->addWidget(m_cmdCopyTable);
    chancesButtons->addWidget(m_cmdSaveChart);
    chancesButtons->addStretch();

    auto* chances = new QWidget;
    chances->setObjectName("tabChances");
    auto* chancesLayout = new QVBoxLayout(chances);
    chancesLayout->addWidget(m_lblSummary);
    chancesLayout->addWidget(m_pages, 1);
    chancesLayout->addLayout(chancesButtons);

    m_plan = new PlanTab;

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("tabOdds");
    // No frame round the pages: the window is the frame, and a frame's
    // gradient would be repainted with every update of the chances.
    m_tabs->setDocumentMode(true);
    // The captions come from retranslate, which relies on this order: index 0 is the chances, 1
    // the plan. Both tabs are added before currentChanged is connected, so adding them sets off no
    // computing.
    m_tabs->addTab(chances, QString());
    m_tabs->addTab(m_plan, QString());

    m_cmdClose = ui_common::makeButton("cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    connect(m_cmdPin, &QPushButton::clicked, this, &OddsWindow::onPinClicked);
    connect(m_cmdCopyTable, &QPushButton::clicked, this, &OddsWindow::onCopyTableClicked);
    connect(m_cmdSaveChart, &QPushButton::clicked, this, &OddsWindow::onSaveChartClicked);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The plan costs more than the chances: it is worked out only while its
    // tab is the one shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // recomputePlan leaves the plan stale when the other tab came to the front, and
        // refreshChances does nothing when the plan did, so both can be asked on each switch.
        if (m_planStale) recomputePlan();
        refreshChances();
    });
    connect(m_plan, &PlanTab::goalChanged, this, &OddsWindow::recomputePlan);
    connect(m_plan, &PlanTab::diceCountChosen, this, &OddsWindow::diceCountChosen);
    connect(m_plan, &PlanTab::poolChosen, this, &OddsWindow::poolChosen);

    // A save in the About and Options dialog changes the odds at once.
    m_subscription =
        m_services.settings.subscribe([this](const startup::Settings&) { recompute(); });
    // Comes last, because it fills the widgets made above and, through recompute, works out the
    // first view.
    retranslate();
}

OddsWindow::~OddsWindow() = default;

void OddsWindow::retranslate() {
    setWindowTitle(tr("Odds - %1").arg(ui_common::appTitle()));
    // Its lines are what a screen reader reads, and is told of anew.
    m_lblSummary->setAccessibleDescription(tr("Summary of the odds"));
    m_chart->setAccessibleName(tr("Chart of the odds"));
    m_table->setAccessibleName(tr("Table of the odds"));
    m_lblRefused->setAccessibleDescription(tr("Why there are no odds"));
    ui_common::setCaption(m_cmdCopyTable, tr("&Copy Table"), tr("Copy the table"));
    ui_common::setCaption(m_cmdSaveChart, tr("&Save Chart..."), tr("Save the chart as a picture"));
    m_tabs->setAccessibleName(tr("Chances or plan"));
    m_tabs->setTabText(0, tr("C&hances"));
    m_tabs->setTabText(1, tr("P&lan"));
    ui_common::setCaption(m_cmdClose, tr("Close"), tr("Close the odds window"));
    // Worked out again under the settings it was pinned with, not the current ones, so that its
    // wording changes but its chances do not. This has to precede recompute, which may hand
    // m_pinned to the table and chart.
    if (m_pinned) m_pinned = computeOddsView(m_pinnedInputs, m_pinnedSettings);
    // The Pin button's words go with the chances.
    recompute();
}

void OddsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void OddsWindow::setInputs(const OddsInputs& inputs) {
    // Equal inputs must not cost a new calculation or a reset of the table.
    if (inputs == m_inputs) return;
    m_inputs = inputs;
    // Typing in the main window must not pay for a window nobody sees.
    if (isVisible()) recompute();
}

void OddsWindow::showEvent(QShowEvent* event) {
    // Whatever changed while it was closed shows when it opens again.
    if (!event->spontaneous()) recompute();
    QDialog::showEvent(event);
}

void OddsWindow::recompute() {
    // Both flags are set before either tab is refreshed, so that the hidden one catches up when it
    // is next selected.
    m_chancesStale = true;
    m_planStale = true;
    if (m_tabs->currentWidget() == m_plan) {
        recomputePlan();
    } else {
        refreshChances();
    }
}

void OddsWindow::refreshChances() {
    if (m_tabs->currentWidget() != m_plan) view();
}

const OddsView& OddsWindow::view() {
    // A caller may ask while the plan is in front: stale chances are then brought up to date,
    // widgets included, before returning. The reference is to m_view itself, so what it shows
    // changes with the next calculation.
    if (m_chancesStale) {
        m_view = computeOddsView(m_inputs, m_services.settings.current());
        m_chancesStale = false;
        showChances();
    }
    return m_view;
}

void OddsWindow::recomputePlan() {
    // goalChanged leads here directly, so the check cannot be left to recompute: a plan out of
    // sight is only marked stale, and the next tab switch or showing works it out.
    if (!isVisible() || m_tabs->currentWidget() != m_plan) {
        m_planStale = true;
        return;
    }
    m_plan->showPlan(m_inputs, m_services.settings.current());
    m_planStale = false;
}

void OddsWindow::showChances() {
    const bool refused = !m_view.refusal.isEmpty();
    m_pages->setCurrentIndex(refused ? 1 : 0);
    m_lblRefused->setText(m_view.refusal);
    m_lblSummary->setText(m_view.summary.join(QLatin1Char('\n')));
    m_cmdCopyTable->setEnabled(!refused);
    m_cmdSaveChart->setEnabled(!refused);
    // Set here because the caption depends on m_pinned, which can change without new odds. While a
    // pool is pinned the button stays enabled even for refused input, or the pool could not be
    // unpinned.
    ui_common::setCaption(m_cmdPin, m_pinned ? tr("Unp&in") : tr("P&in"),
                          m_pinned ? tr("Unpin the pinned pool, %1").arg(m_pinned->pool)
                                   : tr("Pin this pool for comparing"));
    // Nothing to keep while Roll would refuse the input.
    m_cmdPin->setEnabled(m_pinned || !refused);
    m_model->setViews(m_view, m_pinned);
    m_chart->setViews(m_view, m_pinned);
}

void OddsWindow::onPinClicked() {
    if (m_pinned) {
        m_pinned.reset();
    } else if (m_view.refusal.isEmpty()) {
        // Inputs and settings are kept along with the view, because retranslate needs them to word
        // the pool anew. A refused view is never pinned.
        m_pinned = m_view;
        m_pinnedInputs = m_inputs;
        m_pinnedSettings = m_services.settings.current();
    }
    // The live odds have not changed, so showing m_view again is enough.
    showChances();
}

void OddsWindow::onCopyTableClicked() {
    m_services.clipboard.clear();
    m_services.clipboard.setText(tableText(m_view, m_pinned ? &*m_pinned : nullptr));
}

// Renders the chart widget at its present size, and writes PNG whatever extension the path has.
bool OddsWindow::saveChart(const QString& path) { return m_chart->grab().save(path, "PNG"); }

void OddsWindow::onSaveChartClicked() {
    // Offered in the user's pictures folder, not wherever the program
    // happened to be started from.
    const QString path = m_services.fileChooser.chooseSaveFile(
        this, tr("Save Chart"),
        ui_common::startFolder(QStandardPaths::PicturesLocation) + QStringLiteral("/odds.png"),
        tr("PNG pictures (*.png)"));
    // An empty path ends the command with no file and no message.
    if (path.isEmpty()) return;
    if (!saveChart(path)) {
        m_services.messages.warn(this, ui_common::appTitle(),
                                 tr("The chart could not be saved to %1. Choose another folder "
                                    "or name and save again.")
                                     .arg(path));
    }
}

}  // namespace odds_window
