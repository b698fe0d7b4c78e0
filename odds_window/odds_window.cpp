#include "odds_window/odds_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include "odds_window/odds_chart.h"
#include "odds_window/odds_model.h"
#include "ui_common/resources.h"
#include "ui_common/texts.h"

namespace odds_window {

OddsWindow::OddsWindow(ui_common::WindowServices services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName("frmOdds");
    // A window of its own beside the main one, never modal.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowTitle(tr("Odds - %1").arg(ui_common::appTitle()));
    setWindowIcon(ui_common::dieIcon());
    resize(440, 540);

    m_lblSummary = new QLabel(this);
    m_lblSummary->setObjectName("lblSummary");
    m_lblSummary->setWordWrap(true);
    m_lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_lblSummary->setAccessibleName(tr("Summary of the odds"));

    m_chart = new OddsChart;
    m_chart->setObjectName("chartOdds");
    m_chart->setMinimumHeight(240);
    m_chart->setAccessibleName(tr("Chart of the odds"));

    m_model = new OddsModel(this);
    m_table = new QTableView;
    m_table->setObjectName("tblOdds");
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(tr("Table of the odds"));

    auto* chartAndTable = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartAndTable);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart, 3);
    chartLayout->addWidget(m_table, 2);

    m_lblRefused = new QLabel;
    m_lblRefused->setObjectName("lblRefused");
    m_lblRefused->setWordWrap(true);
    m_lblRefused->setAlignment(Qt::AlignCenter);
    m_lblRefused->setAccessibleName(tr("Why there are no odds"));

    m_pages = new QStackedWidget;
    m_pages->setObjectName("stkOdds");
    m_pages->addWidget(chartAndTable);
    m_pages->addWidget(m_lblRefused);

    m_cmdCopyTable = new QPushButton(tr("&Copy Table"));
    m_cmdCopyTable->setObjectName("cmdCopyTable");
    m_cmdCopyTable->setAutoDefault(false);
    m_cmdCopyTable->setAccessibleName(tr("Copy the table"));
    m_cmdSaveChart = new QPushButton(tr("&Save Chart..."));
    m_cmdSaveChart->setObjectName("cmdSaveChart");
    m_cmdSaveChart->setAutoDefault(false);
    m_cmdSaveChart->setAccessibleName(tr("Save the chart as a picture"));
    auto* cmdClose = new QPushButton(tr("Close"));
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    cmdClose->setAccessibleName(tr("Close the odds window"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdCopyTable);
    buttons->addWidget(m_cmdSaveChart);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblSummary);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    connect(m_cmdCopyTable, &QPushButton::clicked, this, &OddsWindow::onCopyTableClicked);
    connect(m_cmdSaveChart, &QPushButton::clicked, this, &OddsWindow::onSaveChartClicked);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    // A save in the About and Options dialog changes the odds at once.
    m_subscription =
        m_services.settings.subscribe([this](const startup::Settings&) { recompute(); });
    recompute();
}

OddsWindow::~OddsWindow() = default;

void OddsWindow::setInputs(const OddsInputs& inputs) {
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
    m_view = computeOddsView(m_inputs, m_services.settings.current());
    showView();
}

void OddsWindow::showView() {
    const bool refused = !m_view.refusal.isEmpty();
    m_pages->setCurrentIndex(refused ? 1 : 0);
    m_lblRefused->setText(m_view.refusal);
    m_lblSummary->setText(m_view.summary.join(QLatin1Char('\n')));
    m_cmdCopyTable->setEnabled(!refused);
    m_cmdSaveChart->setEnabled(!refused);
    m_model->setView(m_view);

    m_chart->setView(m_view);
}

void OddsWindow::onCopyTableClicked() {
    m_services.clipboard.clear();
    m_services.clipboard.setText(tableText(m_view));
}

bool OddsWindow::saveChart(const QString& path) { return m_chart->grab().save(path, "PNG"); }

void OddsWindow::onSaveChartClicked() {
    // Offered in the user's pictures folder, not wherever the program
    // happened to be started from.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString path = m_services.fileChooser.chooseSaveFile(
        this, tr("Save Chart"), folder + QStringLiteral("/odds.png"), tr("PNG pictures (*.png)"));
    if (path.isEmpty()) return;
    if (!saveChart(path)) {
        m_services.messages.warn(this, ui_common::appTitle(),
                                 tr("The chart could not be saved to %1. Choose another folder "
                                    "or name and save again.")
                                     .arg(path));
    }
}

}  // namespace odds_window
