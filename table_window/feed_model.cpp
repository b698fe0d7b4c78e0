#include "table_window/feed_model.h"

#include <QColor>
#include <QDateTime>

#include "engine/engine.h"
#include "table_core/hidden_view.h"
#include "table_core/limits.h"
#include "table_core/verify.h"
#include "ui_common/texts.h"

namespace table_window {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The seq a checker's line is about: "seq 5 Ada ...", or 0.
std::int64_t seqOfLine(const std::string& line) {
    if (line.rfind("seq ", 0) != 0) return 0;
    try {
        // stoll stops at the first character that is not a digit, so "seq 5 Ada" gives 5 and the
        // name is ignored. It throws when no number follows or the number does not fit, and that
        // gives 0 as well.
        return std::stoll(line.substr(4));
    } catch (...) {
        return 0;
    }
}

bool endsWith(const std::string& text, std::string_view tail) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void FeedModel::setLog(const table_core::RoomLog& log,
                       std::span<const table_core::SentRequest> mine) {
    // m_log and m_checks change together inside the reset, so that the view does not pair new rows
    // with old verdicts.
    beginResetModel();
    m_log = log;
    m_checks.clear();
    const table_core::VerifyReport report = table_core::verifyRoomLog(m_log, mine);
    for (const std::string& line : report.lines) {
        const std::int64_t seq = seqOfLine(line);
        // A line that names no seq has no row to mark.
        if (seq == 0) continue;
        Check check = Check::None;
        if (line.find("not my request") != std::string::npos) {
            check = Check::NotMine;
        } else if (endsWith(line, ": verified")) {
            check = Check::Checked;
        } else if (endsWith(line, "not yet checkable") || line.find(": hidden") != std::string::npos) {
            check = Check::None;
        } else {
            // Wording not recognised above counts as a mismatch, so a new kind of line from the
            // checker shows up red until it gets a branch here.
            check = Check::Differs;
        }
        // A new entry starts as None, the enum's zero value. For one seq, Checked then Differs
        // ends as Differs, and Differs then Checked stays Differs, since only None and Checked are
        // overwritten.
        auto& kept = m_checks[seq];
        // A problem found on another line of the same seq outweighs a pass.
        if (kept == Check::None || kept == Check::Checked) kept = check;
    }
    endResetModel();
}

int FeedModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_log.items.size());
}

int FeedModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FeedModel::data(const QModelIndex& index, int role) const {
    // The row test also keeps the subtraction below in range: with 3 items, row 0 reads item 2 and
    // row 2 reads item 0.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // Newest first.
    const auto& item = m_log.items[m_log.items.size() - 1 - static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue((index.column() == ResultColumn ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    }
    if (role == Qt::ForegroundRole && index.column() == CheckColumn) {
        const auto found = m_checks.find(table_core::seqOf(item.item));
        if (found != m_checks.end() &&
            (found->second == Check::Differs || found->second == Check::NotMine)) {
            return QColor(Qt::red);
        }
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole) {
        return {};
    }
    return cellText(item, index.column());
}

QString FeedModel::cellText(const table_core::RecordMessage& message, int column) const {
    const std::int64_t seq = table_core::seqOf(message.item);
    std::int64_t time = 0;
    QString player;
    QString label;
    QString pool;
    QString result;
    // Only the time and the name are taken from a hidden roll, so its Label and Pool cells stay
    // empty.
    if (const auto* hidden = std::get_if<table_core::HiddenRoll>(&message.item)) {
        time = hidden->time;
        player = fromStd(hidden->name);
        result = tr("(hidden)");
    } else {
        const auto& record = std::get<table_core::Record>(message.item);
        time = record.time;
        if (const auto* roll = std::get_if<table_core::RollRecord>(&record.body)) {
            player = fromStd(roll->name);
            label = fromStd(roll->request.dicePool.label);
            const auto& dicePool = roll->request.dicePool;
            pool = ui_common::poolText(table_core::engineRequest(dicePool), dicePool.openTest);
            // A roll that did not count shows its error in place of a number.
            if (!roll->result.counted()) {
                result = fromStd(roll->result.error);
            } else {
                // An Open Test with a highest total of 9 reads "H 9"; another roll shows its
                // successes alone, such as "3".
                result = dicePool.openTest
                             ? tr("H %1", "the highest total of an Open Test").arg(roll->result.highest)
                             : QString::number(roll->result.successes);
                // The stored warning only decides whether one is shown; the words come from the
                // pool's mode.
                if (!roll->result.warning.empty()) {
                    result += QStringLiteral(" ") + ui_common::lowestFacesWarning(dicePool.mode);
                }
            }
        } else if (const auto* ask = std::get_if<table_core::AskRecord>(&record.body)) {
            label = fromStd(ask->dicePool.label);
            pool = ui_common::poolText(table_core::engineRequest(ask->dicePool),
                                       ask->dicePool.openTest);
            result = tr("Asked of player %1").arg(ask->player);
        } else if (const auto* epoch = std::get_if<table_core::EpochRecord>(&record.body)) {
            result = tr("Epoch %1 begins").arg(epoch->epoch);
        } else if (const auto* reveal = std::get_if<table_core::RevealRecord>(&record.body)) {
            result = tr("Epoch %1 revealed").arg(reveal->epoch);
        } else if (const auto* removed = std::get_if<table_core::RemoveRecord>(&record.body)) {
            result = tr("Player %1 removed").arg(removed->player);
        } else {
            result = tr("The table was closed");
        }
    }
    switch (column) {
        case TimeColumn:
            return QDateTime::fromMSecsSinceEpoch(time).toLocalTime().toString(
                QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case PlayerColumn:
            return player;
        case LabelColumn:
            return label;
        case PoolColumn:
            return pool;
        case ResultColumn:
            return result;
        case CheckColumn: {
            const auto found = m_checks.find(seq);
            // A seq without an entry looks the same as one marked None: an empty cell.
            if (found == m_checks.end()) return {};
            switch (found->second) {
                case Check::Checked:
                    return tr("checked");
                case Check::Differs:
                    return tr("does not match");
                case Check::NotMine:
                    return tr("not my request");
                case Check::None:
                    return {};
            }
            return {};
        }
        default:
            return {};
    }
}

QVariant FeedModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case TimeColumn:
            return tr("Time");
        case PlayerColumn:
            return tr("Player");
        case LabelColumn:
            return tr("Label");
        case PoolColumn:
            return tr("Pool");
        case ResultColumn:
            return tr("Result");
        case CheckColumn:
            return tr("Check");
        default:
            return {};
    }
}

QStringList FeedModel::widestTexts(int column) {
    // Digits are about as wide as each other in the fonts the windows use.
    const QString number = QStringLiteral("88");
    switch (column) {
        case TimeColumn:
            return {QStringLiteral("8888-88-88 88:88:88")};
        case PlayerColumn:
            // Names are up to 40 characters; a column for a name of about
            // ten, the rest in the cell's tooltip.
            return {QStringLiteral("Nnnnnnnnnn")};
        case PoolColumn: {
            const engine::RollRequest widest{.diceCount = table_core::kMaxDiceLimit,
                                             .targetNumber = 88,
                                             .mode = engine::DieMode::D8,
                                             .allowSuccess = false,
                                             .overNum = engine::kDefaultOverNum};
            return {ui_common::poolText(widest, true)};
        }
        case ResultColumn:
            return {tr("(hidden)"),
                    tr("H %1", "the highest total of an Open Test").arg(QStringLiteral("88888")),
                    number + QStringLiteral(" ") + ui_common::lowestFacesWarning(engine::DieMode::D6),
                    number + QStringLiteral(" ") + ui_common::lowestFacesWarning(engine::DieMode::D8),
                    tr("Asked of player %1").arg(number),
                    tr("Epoch %1 begins").arg(number),
                    tr("Epoch %1 revealed").arg(number),
                    tr("Player %1 removed").arg(number),
                    tr("The table was closed")};
        case CheckColumn:
            return {tr("checked"), tr("does not match"), tr("not my request")};
        default:
            return {};
    }
}

void FeedModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Cells are worded on request, so telling the view that they changed is enough. An empty feed
    // is skipped because its last row would be -1.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

}  // namespace table_window
