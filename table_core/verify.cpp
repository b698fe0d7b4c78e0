/*
 * Replays a room's log in its own order and reports where it does not hold together. Checker first
 * walks the items once, rebuilding the chain and noting epochs, nonces, asks and the close as they
 * stood at each record. It then compares the caller's own requests, and last writes the report,
 * working each visible roll out again from its epoch's seed or, failing that, from its own faces.
 * The walk must come first, since a seed is revealed after the rolls it covers. Problems wait per
 * item until the report, so that they come out in log order.
 */
#include "table_core/verify.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "table_core/chain.h"
#include "table_core/derivation.h"
#include "table_core/roll_result.h"

namespace table_core {
namespace {

// What the log has said of one epoch so far. A revealSeq above 0 with no seed means that a seed
// was revealed and did not match, which rollLine tells apart from an epoch not yet revealed.
struct Epoch {
    std::int64_t startSeq = 0;
    Digest commitment{};
    std::int64_t revealSeq = 0;  // 0 while unrevealed
    std::optional<Seed> seed;    // once revealed, and only if it matches the commitment
};

// Plays a roll's logged faces to the engine, in the order logged, so that
// the record's own numbers can be counted again before its seed is known.
// The engine's counts do not depend on the order of the dice.
class LoggedFaces final : public engine::FaceSource {
  public:
    explicit LoggedFaces(const std::vector<std::vector<int>>& dice) {
        // Flattened die by die: dice {4} and {6, 1} are played as 4, 6, 1.
        for (const auto& die : dice) m_faces.insert(m_faces.end(), die.begin(), die.end());
    }
    int nextFace(int sides) override {
        // Past the end (too few faces logged) a face that ends any die;
        // the caller sees it by what is left over.
        if (m_next >= m_faces.size()) {
            ++m_missing;
            return 1;
        }
        // Clamping keeps the engine from being handed a face the die does not have: a logged 9 on
        // a six-sided die is played as 6.
        return std::clamp(m_faces[m_next++], 1, sides);
    }
    // True only when the engine asked for exactly as many faces as were logged. With three logged,
    // asking for two leaves one over and asking for four counts one as missing; both give false.
    bool allPlayed() const { return m_missing == 0 && m_next == m_faces.size(); }

  private:
    std::vector<int> m_faces;
    std::size_t m_next = 0;
    std::size_t m_missing = 0;
};

std::string numbersText(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text.empty() ? "none" : text;
}

// Faces of one die are joined by "+" and dice by a space, so {6, 2} and {5} read "6+2 5". The
// grouping therefore counts when two texts are compared: {6}, {2} and {5} read "6 2 5" and differ.
std::string facesText(const std::vector<std::vector<int>>& dice) {
    std::string text;
    for (const auto& die : dice) {
        if (!text.empty()) text += ' ';
        for (std::size_t i = 0; i < die.size(); ++i) {
            text += (i > 0 ? "+" : "") + std::to_string(die[i]);
        }
    }
    return text.empty() ? "none" : text;
}

std::string warningText(const std::string& warning) {
    return warning.empty() ? "none" : "\"" + warning + "\"";
}

// Where `logged` and `other` (the seed's roll, or the one its own faces
// make) part, one sentence a number: "totals differ from the seed's: log
// 12 5 3, seed 12 6 3".
std::vector<std::string> resultDifferences(const TableResult& logged, const TableResult& other,
                                           const std::string& whose, const std::string& short_) {
    std::vector<std::string> problems;
    // When the two sides disagree on whether the roll counts at all, that one sentence is the
    // whole answer and the numbers are not compared.
    if (logged.counted() != other.counted()) {
        problems.push_back(logged.counted()
                               ? whose + " roll cannot be counted: " + other.error
                               : "the log says it cannot be counted, " + whose + " roll can");
        return problems;
    }
    if (!logged.counted()) {
        if (logged.error != other.error) {
            problems.push_back("the reason it cannot be counted differs from " + whose);
        }
        return problems;
    }
    // Compares the texts that would be shown, so a reported difference can be seen in the message
    // itself.
    const auto differ = [&](const std::string& what, const std::string& log,
                            const std::string& theirs) {
        if (log != theirs) {
            problems.push_back(what + " differ from " + whose + ": log " + log + ", " + short_ +
                               " " + theirs);
        }
    };
    differ("totals", numbersText(logged.totals), numbersText(other.totals));
    differ("faces", facesText(logged.faces), facesText(other.faces));
    differ("successes", std::to_string(logged.successes), std::to_string(other.successes));
    differ("highest totals", std::to_string(logged.highest), std::to_string(other.highest));
    differ("warnings", warningText(logged.warning), warningText(other.warning));
    return problems;
}

std::string boolText(bool value) { return value ? "true" : "false"; }

// "dice 8 in the log, 7 sent": every field of a request that differs.
std::string requestDifferences(const RollRequest& logged, const RollRequest& sent) {
    std::vector<std::string> parts;
    const auto differ = [&parts](const char* field, const std::string& log,
                                 const std::string& mine) {
        if (log != mine)
            parts.push_back(std::string(field) + " " + log + " in the log, " + mine + " sent");
    };
    const RollSpec& a = logged.dicePool;
    const RollSpec& b = sent.dicePool;
    differ("dice", std::to_string(a.dice), std::to_string(b.dice));
    differ("target", std::to_string(a.target), std::to_string(b.target));
    differ("mode", engine::dieModeName(a.mode), engine::dieModeName(b.mode));
    differ("openTest", boolText(a.openTest), boolText(b.openTest));
    differ("allowSuccess", boolText(a.allowSuccess), boolText(b.allowSuccess));
    differ("overNum", std::to_string(a.overNum), std::to_string(b.overNum));
    // Written as JSON strings, so that an empty label shows as "" and quotes inside a label are
    // escaped.
    differ("label", Json(a.label).dump(), Json(b.label).dump());
    differ("visibility", visibilityName(a.visibility), visibilityName(b.visibility));
    differ("nonce", logged.nonce, sent.nonce);
    const auto askText = [](const std::optional<std::int64_t>& ask) {
        return ask ? "seq " + std::to_string(*ask) : std::string("none");
    };
    differ("ask", askText(logged.ask), askText(sent.ask));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

// Good for one run: run() adds to the counts and problem lists, and nothing resets them. It holds
// a reference to the log and pointers into it, so the log must outlive it and stay unchanged.
class Checker {
  public:
    explicit Checker(const RoomLog& log) : m_log(log), m_problems(log.items.size()) {}

    VerifyReport run(std::span<const SentRequest> mine);

  private:
    void readSequence();
    void checkRecord(std::size_t index, const Record& record);
    void checkRoll(std::size_t index, const Record& record, const RollRecord& roll);
    void compareMine(std::span<const SentRequest> mine);
    std::string rollLine(std::size_t index, const Record& record, const RollRecord& roll);
    void problem(std::size_t index, std::string text) {
        m_problems[index].push_back(std::move(text));
    }

    const RoomLog& m_log;
    // One list per item, under the item's own index; sized by the constructor, so problem() can
    // index it directly.
    std::vector<std::vector<std::string>> m_problems;
    std::vector<std::string> m_trailing;  // problems that belong to no item
    std::map<std::int64_t, Epoch> m_epochs;
    std::int64_t m_latestEpoch = 0;
    // Player and nonce, to the seq where the pair was first used. The same nonce from two players
    // is no clash.
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> m_nonces;
    std::map<std::int64_t, const AskRecord*> m_asks;
    std::set<std::int64_t> m_answeredAsks;
    // 0 until a close record is read.
    std::int64_t m_closedAt = 0;
    Digest m_chainHead{};
    bool m_differs = false;
    // A visible roll adds to just one of m_verified, m_unrevealed and m_rollsDiffering. m_differs
    // is wider: a problem at another kind of item sets it too, so a report can say Differs with 0
    // rolls differing.
    int m_verified = 0;
    int m_hidden = 0;
    int m_unrevealed = 0;
    int m_rollsDiffering = 0;
};

// Walks the log once, front to back. checkRecord is called from inside the loop so that it judges
// each record only by those before it.
void Checker::readSequence() {
    Chain chain(m_log.room);
    std::int64_t expected = 1;
    bool chainReported = false;
    for (std::size_t i = 0; i < m_log.items.size(); ++i) {
        const RecordMessage& message = m_log.items[i];
        const std::int64_t seq = seqOf(message.item);
        // With 4 expected, seq 6 is reported as "seq 4 to 5 are missing" and 7 is expected next. A
        // 5 that turns up later is then out of order, and the maximum below keeps 7 as the next
        // one expected.
        if (seq > expected) {
            problem(i, seq == expected + 1
                           ? "seq " + std::to_string(expected) + " is missing from the log"
                           : "seq " + std::to_string(expected) + " to " + std::to_string(seq - 1) +
                                 " are missing from the log");
        } else if (seq < expected) {
            problem(i, "seq " + std::to_string(seq) + " comes again or out of order");
        }
        expected = std::max(expected, seq + 1);

        // Hidden rolls are appended as well, so the chain can be followed across rolls this player
        // cannot see.
        chain.append(entryOf(message.item));
        // Once the chain parts from the one the server sent, it stays
        // parted: said once, where it starts.
        if (message.chain && *message.chain != chain.head() && !chainReported) {
            chainReported = true;
            problem(i, "the chain the server sent (" + fingerprintOf(*message.chain) +
                           ") differs from the one these records make (" + chain.fingerprint() +
                           "), from here on");
        }
        // Tested before checkRecord notes a close, so the first closing record is not itself
        // reported.
        if (m_closedAt > 0) {
            problem(i, "recorded after the room was closed at seq " + std::to_string(m_closedAt));
        }
        if (const auto* record = std::get_if<Record>(&message.item)) checkRecord(i, *record);
    }
    m_chainHead = chain.head();
}

// A record that is reported may still take effect. An epoch out of step is kept, so that its rolls
// can be checked, while a second start of the same epoch is dropped and the first commitment
// stands.
void Checker::checkRecord(std::size_t index, const Record& record) {
    if (const auto* epoch = std::get_if<EpochRecord>(&record.body)) {
        if (m_epochs.contains(epoch->epoch)) {
            problem(index, "epoch " + std::to_string(epoch->epoch) + " starts a second time");
            return;
        }
        if (epoch->epoch != m_latestEpoch + 1) {
            problem(index, "epoch " + std::to_string(epoch->epoch) + " follows epoch " +
                               std::to_string(m_latestEpoch));
        }
        m_epochs[epoch->epoch] = {record.seq, epoch->commitment, 0, std::nullopt};
        // The maximum matters when epochs come out of step: after 1 and 3, a late 2 is reported as
        // following epoch 3 and leaves the latest at 3.
        m_latestEpoch = std::max(m_latestEpoch, epoch->epoch);
    } else if (const auto* reveal = std::get_if<RevealRecord>(&record.body)) {
        const auto it = m_epochs.find(reveal->epoch);
        const std::string epochText = "epoch " + std::to_string(reveal->epoch);
        if (it == m_epochs.end()) {
            problem(index, "a seed revealed for " + epochText + ", which has no commitment");
        } else if (it->second.revealSeq > 0) {
            problem(index, epochText + "'s seed revealed a second time");
        } else {
            // Set before the seed is tested: even a wrong seed ends the epoch, so later rolls in
            // it are reported and a second reveal cannot replace the first.
            it->second.revealSeq = record.seq;
            if (commitmentOf(reveal->seed) == it->second.commitment) {
                it->second.seed = reveal->seed;
            } else {
                problem(index, "the seed revealed for " + epochText +
                                   " does not match its commitment (seq " +
                                   std::to_string(it->second.startSeq) + ")");
            }
        }
    } else if (const auto* roll = std::get_if<RollRecord>(&record.body)) {
        checkRoll(index, record, *roll);
    } else if (const auto* ask = std::get_if<AskRecord>(&record.body)) {
        m_asks[record.seq] = ask;
    } else if (std::holds_alternative<CloseRecord>(record.body)) {
        // Only the first close is kept; a later one is reported by readSequence like any other
        // record after it.
        if (m_closedAt == 0) m_closedAt = record.seq;
    }
}

// Judges a roll by the state at its place in the log; its numbers are left to rollLine. The epoch
// tests give at most one problem, the first that applies, and the nonce and ask tests add theirs
// independently.
void Checker::checkRoll(std::size_t index, const Record& record, const RollRecord& roll) {
    const std::string epochText = "epoch " + std::to_string(roll.epoch);
    const auto epoch = m_epochs.find(roll.epoch);
    if (epoch == m_epochs.end()) {
        problem(index, epochText + " has no commitment before this roll");
    } else if (epoch->second.revealSeq > 0) {
        problem(index, "rolled after " + epochText + "'s seed was revealed (seq " +
                           std::to_string(epoch->second.revealSeq) + ")");
    } else if (roll.epoch != m_latestEpoch) {
        problem(index, "rolled in " + epochText + " after epoch " + std::to_string(m_latestEpoch) +
                           " had started");
    }

    // try_emplace leaves an earlier entry in place, so a third use of a nonce also names the seq
    // of the first.
    const auto [used, fresh] = m_nonces.try_emplace({roll.player, roll.request.nonce}, record.seq);
    if (!fresh) {
        problem(index, "nonce already used by this player at seq " + std::to_string(used->second));
    }

    // The ask is marked as answered only by the insert in the last test, so an answer from the
    // wrong player or with another pool does not use it up. Were that test moved up, the right
    // answer coming later would look like a second one.
    if (roll.request.ask) {
        const std::int64_t askSeq = *roll.request.ask;
        const auto ask = m_asks.find(askSeq);
        const std::string askText = "seq " + std::to_string(askSeq);
        if (ask == m_asks.end()) {
            problem(index, "answers " + askText + ", which is no earlier ask");
        } else if (ask->second->player != roll.player) {
            problem(index, "answers " + askText + ", an ask to player " +
                               std::to_string(ask->second->player));
        } else if (ask->second->dicePool != roll.request.dicePool) {
            problem(index, "is not the roll asked for at " + askText + " (" +
                               specText(ask->second->dicePool) + ")");
        } else if (!m_answeredAsks.insert(askSeq).second) {
            problem(index, "answers the ask of " + askText + " a second time");
        }
    }
}

// Findings at a visible record join that item's problems, so they must be in place before run()
// writes the lines. Those with no visible record to belong to go to m_trailing and are printed at
// the end.
void Checker::compareMine(std::span<const SentRequest> mine) {
    for (const SentRequest& sent : mine) {
        const auto found =
            std::find_if(m_log.items.begin(), m_log.items.end(), [&sent](const RecordMessage& m) {
                // A known seq decides alone. Without one the nonce is looked for among the visible
                // rolls; a hidden item has no request to match and is passed over.
                if (sent.seq) return seqOf(m.item) == *sent.seq;
                const auto* record = std::get_if<Record>(&m.item);
                const auto* roll = record ? std::get_if<RollRecord>(&record->body) : nullptr;
                return roll && roll->request.nonce == sent.request.nonce;
            });
        const std::string nonceText = "nonce " + sent.request.nonce;
        if (found == m_log.items.end()) {
            // A blind roll whose seq is not known cannot be picked out among the hidden ones, so
            // not finding it is no difference. Once a seq is given, even a blind roll must be
            // there.
            if (!sent.seq && sent.request.dicePool.visibility == Visibility::Blind) {
                m_trailing.push_back("my blind roll with " + nonceText +
                                     " is hidden from me: not checkable");
            } else {
                m_differs = true;
                m_trailing.push_back(
                    "my roll " +
                    (sent.seq ? "at seq " + std::to_string(*sent.seq) : "with " + nonceText) +
                    " is not in the log");
            }
            continue;
        }
        const auto index = static_cast<std::size_t>(found - m_log.items.begin());
        const auto* record = std::get_if<Record>(&found->item);
        // The item is there but hidden, so only its presence is confirmed; m_differs is left as it
        // is.
        if (!record) {
            m_trailing.push_back("my roll at seq " + std::to_string(seqOf(found->item)) +
                                 " is hidden from me: not compared");
            continue;
        }
        const auto* roll = std::get_if<RollRecord>(&record->body);
        if (!roll) {
            problem(index, std::string("not my request: the log has a ") +
                               recordTypeName(record->body) + " record there");
        } else if (roll->request != sent.request) {
            problem(index, "not my request: " + requestDifferences(roll->request, sent.request));
        }
    }
}

// Joins the problems noted so far with those found in the roll's numbers, and adds the roll to one
// of the counts, so it must be called once per roll. It runs after the whole walk, when reveals
// from later in the log are known.
std::string Checker::rollLine(std::size_t index, const Record& record, const RollRecord& roll) {
    const std::string head = "seq " + std::to_string(record.seq) + " " + roll.name;
    std::vector<std::string> problems = m_problems[index];
    const auto epoch = m_epochs.find(roll.epoch);
    const bool revealed = epoch != m_epochs.end() && epoch->second.revealSeq > 0;
    if (revealed && epoch->second.seed) {
        const TableResult fromSeed =
            deriveResult(*epoch->second.seed, m_log.room, roll.player, roll.request);
        for (auto& p : resultDifferences(roll.result, fromSeed, "the seed's", "seed")) {
            problems.push_back(std::move(p));
        }
    } else if (roll.result.counted()) {
        // Before the seed is known the record can still be held to its own
        // faces.
        LoggedFaces faces(roll.result.faces);
        // The faces are kept because resultDifferences compares them along with the counts.
        const engine::RollOutcome outcome = engine::evaluateRoll(
            engineRequest(roll.request.dicePool), faces, engine::KeepFaces::Yes);
        TableResult counted = tableResult(outcome, roll.request.dicePool.mode);
        // Tested first: with too few or too many faces the recount is not of the dice the log
        // claims, and listing its differences would only mislead.
        if (!faces.allPlayed()) {
            problems.emplace_back("its faces do not make " +
                                  std::to_string(roll.request.dicePool.dice) + " dice");
        } else {
            for (auto& p : resultDifferences(roll.result, counted, "its faces'", "faces")) {
                problems.push_back(std::move(p));
            }
        }
    }

    // Problems outrank the state of the epoch: a roll with a reused nonce in an unrevealed epoch
    // counts as differing, not as unrevealed.
    if (!problems.empty()) {
        m_differs = true;
        ++m_rollsDiffering;
        std::string line = head + ": ";
        for (std::size_t i = 0; i < problems.size(); ++i) line += (i > 0 ? "; " : "") + problems[i];
        return line;
    }
    if (!revealed) {
        ++m_unrevealed;
        return head + ": unrevealed epoch " + std::to_string(roll.epoch) + ": not yet checkable";
    }
    // The numbers may agree with the logged faces, but without a matching seed nothing ties them
    // to the commitment, so the roll counts as differing rather than as unrevealed.
    if (!epoch->second.seed) {
        // The reveal's own line says the seed is wrong.
        m_differs = true;
        ++m_rollsDiffering;
        return head + ": epoch " + std::to_string(roll.epoch) +
               "'s seed does not match its commitment: not checkable";
    }
    ++m_verified;
    return head + " " + specText(roll.request.dicePool) + ": verified";
}

// The two gathering steps come first because the loop prints what they leave in m_problems. A roll
// gets one line with its problems joined. Another item gets one line per problem and none when it
// has no problem, except that a hidden roll also gets a line of its own.
VerifyReport Checker::run(std::span<const SentRequest> mine) {
    readSequence();
    compareMine(mine);
    VerifyReport report;
    for (std::size_t i = 0; i < m_log.items.size(); ++i) {
        const LogItem& item = m_log.items[i].item;
        const std::string seq = "seq " + std::to_string(seqOf(item));
        const auto* record = std::get_if<Record>(&item);
        const auto* roll = record ? std::get_if<RollRecord>(&record->body) : nullptr;
        if (roll) {
            report.lines.push_back(rollLine(i, *record, *roll));
            continue;
        }
        for (const std::string& p : m_problems[i]) {
            m_differs = true;
            report.lines.push_back(seq + ": ");
            report.lines.back() += p;
        }
        if (const auto* hidden = std::get_if<HiddenRoll>(&item)) {
            ++m_hidden;
            report.lines.push_back(seq + " " + hidden->name + ": hidden, in the chain");
        }
    }
    for (const std::string& line : m_trailing) report.lines.push_back(line);

    // A difference outranks unrevealed rolls. Hidden rolls do not count here, so a log holding
    // only hidden rolls, with nothing wrong, ends as Verified.
    report.status = m_differs          ? VerifyStatus::Differs
                    : m_unrevealed > 0 ? VerifyStatus::Unrevealed
                                       : VerifyStatus::Verified;
    report.summary.push_back("room " + m_log.room + ": " + std::to_string(m_log.items.size()) +
                             " records; " + std::to_string(m_verified) + " rolls verified, " +
                             std::to_string(m_hidden) + " hidden, " + std::to_string(m_unrevealed) +
                             " not yet checkable, " + std::to_string(m_rollsDiffering) + " differ");
    report.summary.push_back("chain " + toHex(m_chainHead) + ", fingerprint " +
                             fingerprintOf(m_chainHead) +
                             ": compare it with the fingerprint the other players see");
    switch (report.status) {
        case VerifyStatus::Verified:
            report.summary.emplace_back("everything checked agrees");
            break;
        case VerifyStatus::Differs:
            report.summary.emplace_back("something differs: see the lines above");
            break;
        case VerifyStatus::Unrevealed:
            report.summary.emplace_back(
                "nothing differs, but rolls of unrevealed epochs are not yet proven");
            break;
        // Not set by run(); it comes from the overload that reads text.
        case VerifyStatus::NotARoomLog:
            break;
    }
    return report;
}

}  // namespace

VerifyReport verifyRoomLog(const RoomLog& log, std::span<const SentRequest> mine) {
    return Checker(log).run(mine);
}

VerifyReport verifyRoomLog(std::string_view text, std::span<const SentRequest> mine) {
    // On failure no Checker runs, so the report's lines stay empty and the reason stands alone in
    // the summary.
    auto log = roomLogFromJson(text);
    if (!log.ok()) {
        VerifyReport report;
        report.status = VerifyStatus::NotARoomLog;
        report.summary.push_back("not a room log: " + log.error);
        return report;
    }
    return verifyRoomLog(*log.value, mine);
}

}  // namespace table_core
