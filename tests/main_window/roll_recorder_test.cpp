// The main window's roll recorder over a log of the test's own: each roll
// logged with the engine's luck of it, and a pool's distribution worked
// out again only when the pool or the settings change.
#include "main_window/roll_recorder.h"

#include <QtTest>
#include <vector>

#include "engine/dice.h"
#include "history/log_database.h"
#include "history/roll_log.h"
#include "history/roll_record.h"
#include "log_window/roll_session.h"
#include "storage/database.h"
#include "support/temp_folder.h"

using namespace testing_support;

namespace {

// The dice settings and the Open Test switch stay separate because the engine takes them as two
// arguments. {kPool} and {kPool, true} therefore share a request and still count as different
// pools.
struct Roll {
    engine::RollRequest request;
    bool openTest = false;
};

// The pool the cases start from. Each variant below changes a copy of it.
constexpr engine::RollRequest kPool{.diceCount = 3, .targetNumber = 4};

// Takes the request by value, so kPool stays as it is. The change is a plain function pointer,
// which only a lambda without captures converts to.
engine::RollRequest with(engine::RollRequest request, void (*change)(engine::RollRequest&)) {
    change(request);
    return request;
}

struct ReuseCase {
    const char* name;
    std::vector<Roll> rolls;
    // Total over the whole list, first roll included: pool, Open Test, pool again gives 3, because
    // the third roll finds the second's distribution kept.
    int workedOut;  // distributions worked out for them
};

// Built once. The data slot and the test slot both index this one vector, so a row's number means
// the same case in both.
const std::vector<ReuseCase>& reuseCases() {
    static const std::vector<ReuseCase> cases = {
        {.name = "one pool twice", .rolls = {{kPool}, {kPool}}, .workedOut = 1},
        {.name = "one pool five times",
         .rolls = {{kPool}, {kPool}, {kPool}, {kPool}, {kPool}},
         .workedOut = 1},
        {.name = "another dice count",
         .rolls = {{kPool}, {with(kPool, [](auto& r) { r.diceCount = 4; })}},
         .workedOut = 2},
        {.name = "another target number",
         .rolls = {{kPool}, {with(kPool, [](auto& r) { r.targetNumber = 5; })}},
         .workedOut = 2},
        {.name = "another die mode",
         .rolls = {{kPool}, {with(kPool, [](auto& r) { r.mode = engine::DieMode::D8; })}},
         .workedOut = 2},
        {.name = "Open Test switched on", .rolls = {{kPool}, {kPool, true}}, .workedOut = 2},
        {.name = "bonus successes allowed",
         .rolls = {{kPool}, {with(kPool, [](auto& r) { r.allowSuccess = true; })}},
         .workedOut = 2},
        {.name = "another OverNum with bonus successes",
         .rolls = {{with(kPool, [](auto& r) { r.allowSuccess = true; })},
                   {with(kPool,
                         [](auto& r) {
                             // Set in both rolls, so that overNum is the only difference between
                             // them.
                             r.allowSuccess = true;
                             r.overNum = 3;
                         })}},
         .workedOut = 2},
        {.name = "back to the pool before: only the last is kept",
         .rolls = {{kPool}, {kPool, true}, {kPool}},
         .workedOut = 3},
    };
    return cases;
}

}  // namespace

class RollRecorderTest : public QObject {
    Q_OBJECT

  private:
    // A recorder whose distributions are the engine's, counted.
    struct Recording {
        // Members are built in this order and destroyed in reverse: each uses the ones above it,
        // and the folder outlives the database file inside it.
        TempFolder folder;
        storage::Database database{folder.file("history.sqlite3"), history::logFormat()};
        history::RollLog log{database};
        log_window::RollSession session{log};
        int workedOut = 0;
        main_window::RollRecorder recorder{
            log, session, [this](const engine::RollRequest& request, bool openTest) {
                // Runs only when the recorder asks for a distribution, so the count shows what it
                // reused. The lambda holds this, so a Recording must stay where it was built.
                ++workedOut;
                return engine::PoolLuck::of(request, openTest);
            }};

        // Rolls `roll` with random dice and records it.
        history::RollRecord record(const Roll& roll) {
            engine::RollOutcome outcome = engine::evaluateRoll(roll.request, dice);
            history::RollRecord record{.label = {},
                                       .request = roll.request,
                                       .openTest = roll.openTest,
                                       .result = outcome.result};
            recorder.record(record);
            // Carries no luck, which leaves the test to work it out independently.
            return record;
        }
        engine::ClockSeededSource dice{7};
    };

  private slots:
    void aPoolIsWorkedOutAgainOnlyWhenItChanges_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(reuseCases().size()); ++i) {
            QTest::newRow(reuseCases()[static_cast<std::size_t>(i)].name) << i;
        }
    }
    void aPoolIsWorkedOutAgainOnlyWhenItChanges() {
        QFETCH(int, index);
        const ReuseCase& c = reuseCases()[static_cast<std::size_t>(index)];
        Recording recording;
        std::vector<history::RollRecord> recorded;
        for (const Roll& roll : c.rolls) recorded.push_back(recording.record(roll));
        QCOMPARE(recording.workedOut, c.workedOut);

        // Whether worked out or kept, each roll's luck is its own pool's.
        const std::vector<history::RollRecord> logged =
            recording.log.latest(static_cast<int>(c.rolls.size()));
        // Returns from the test on a mismatch, so the loop below can index both vectors.
        QCOMPARE(logged.size(), c.rolls.size());
        for (std::size_t i = 0; i < logged.size(); ++i) {
            // Asks the engine directly, past the counting lambda. Luck taken from another pool's
            // kept distribution would differ here.
            const engine::RollLuck luck =
                engine::PoolLuck::of(recorded[i].request, recorded[i].openTest)
                    ->luckOf(recorded[i].result);
            // Pairing by index needs latest() to return the rolls oldest first.
            QVERIFY(logged[i].request == recorded[i].request);
            QCOMPARE(logged[i].luck, luck.luck);
            QCOMPARE(logged[i].luckVariance, luck.variance);
        }
    }

    // With the log turned off nothing is worked out and nothing logged.
    void aLogTurnedOffCostsNothing() {
        Recording recording;
        QVERIFY(recording.log.setKeepLog(false));
        QVERIFY(!recording.recorder.record({.label = {}, .request = kPool, .result = {}}));
        // Zero shows that the recorder checks the log setting before it asks for a distribution.
        QCOMPARE(recording.workedOut, 0);
        QVERIFY(recording.log.latest(1).empty());
    }
};

// Creates no application object, so nothing tested here may depend on an event loop.
QTEST_APPLESS_MAIN(RollRecorderTest)
#include "roll_recorder_test.moc"
