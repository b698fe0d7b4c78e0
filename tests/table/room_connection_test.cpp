// A live seat (table_client::RoomConnection) at a real korvessan-table:
// the game master and a player each on a connection of their own, over the
// real network; what the listener is told is waited for, never slept on.
#include "table_client/room_connection.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "table/table_fixture.h"
#include "table_client/beast_network.h"
#include "table_client/seat_tokens.h"
#include "table_client/table_session.h"

namespace {

using namespace std::chrono_literals;
using table_client::LinkState;
using table_client::RoomConnection;

// Everything a connection told, kept under a lock for the test's thread.
class Recorder final : public table_client::RoomListener {
  public:
    // The callbacks here all go through note(), so each stores its own copy of what it was handed
    // before returning, and wakes whoever sits in waitFor().
    void stateChanged(LinkState state, const std::string& sentence) override {
        note([&] { states.emplace_back(state, sentence); });
    }
    void welcomed(const table_client::Welcome& welcome) override {
        note([&] { welcomes.push_back(welcome); });
    }
    // Replaces the list where most of the others append: `people` holds only the latest list told,
    // so a test about who is present looks at its current size and entries, not at a history.
    void peopleChanged(const std::vector<table_client::Person>& now) override {
        note([&] { people = now; });
    }
    void recordReceived(const table_core::RecordMessage& message) override {
        note([&] { records.push_back(message); });
    }
    void rollAnswered(const std::string& nonce, const table_core::RecordMessage& message) override {
        note([&] { answers.emplace_back(nonce, message); });
    }
    void refused(const std::string& nonce, const std::string& code,
                 const std::string& sentence) override {
        note([&] { refusals.push_back({nonce, code, sentence}); });
    }
    void lockedChanged(bool locked) override {
        note([&] { lockedTold = locked; });
    }

    // Waits up to 20 s for `done` to hold; whether it did.
    bool waitFor(const std::function<bool(Recorder&)>& done) {
        // A unique_lock because wait_for releases the mutex while it sleeps. `done` itself runs
        // with the mutex held, so it may look at the fields directly but must not call read() or
        // waitFor(): the mutex is not recursive and the test would lock itself out.
        std::unique_lock lock(m_mutex);
        // `done` is tested before the first sleep too, so something told earlier counts at once;
        // on timeout the result is what `done` says at that moment.
        return m_changed.wait_for(lock, 20s, [&] { return done(*this); });
    }
    // The plain `auto` return type drops references, so the caller gets a copy made under the
    // lock, which stays valid while further callbacks change the fields.
    template <class Read>
    auto read(Read reading) {
        const std::lock_guard lock(m_mutex);
        return reading(*this);
    }

    // While a connection is alive, the fields below are reached only inside waitFor() or read(),
    // since a callback can grow a vector at any moment and move its elements.
    std::vector<std::pair<LinkState, std::string>> states;
    std::vector<table_client::Welcome> welcomes;
    std::vector<table_client::Person> people;
    std::vector<table_core::RecordMessage> records;
    std::vector<std::pair<std::string, table_core::RecordMessage>> answers;
    struct Refusal {
        std::string nonce, code, sentence;
    };
    std::vector<Refusal> refusals;
    bool lockedTold = false;

  private:
    // The inner scope ends the lock before the notification, so a woken waiter does not run
    // straight into a mutex still held here.
    template <class Change>
    void note(Change change) {
        {
            const std::lock_guard lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// Whether the last state told is `state` (none told yet: false).
bool endsIn(const Recorder& r, LinkState state) {
    // The emptiness test has to come first: back() on an empty vector is undefined, and a wait
    // usually begins before any state was told.
    return !r.states.empty() && r.states.back().first == state;
}

// True only while Connected is the newest state; a later Reconnecting or Ended makes it false
// again.
bool connected(Recorder& r) { return endsIn(r, LinkState::Connected); }

// Numbers in the order they were received, repeats included, so one comparison with {1, 2, 3}
// catches a gap, a duplicate and a swap alike.
std::vector<std::int64_t> seqs(const Recorder& r) {
    std::vector<std::int64_t> out;
    for (const auto& m : r.records) out.push_back(table_core::seqOf(m.item));
    return out;
}

// Each call makes a new nonce, so a test keeps the returned request when it wants to match the
// answer, or the request inside the record, against it.
table_core::RollRequest request(int dice, table_core::Visibility visibility) {
    return {.dicePool = {.dice = dice, .target = 5, .label = "Perception", .visibility = visibility},
            .nonce = table_client::makeNonce(),
            .ask = std::nullopt};
}

class RoomConnectionTest : public table_test::TableTest {
  protected:
    // The base goes first: it starts the server, and port() reads from the process it created.
    void SetUp() override {
        TableTest::SetUp();
        const auto room = table_test::createRoom(port());
        m_code = room.code;
        m_gmToken = room.gmToken;
    }
    // With the room's gmToken this takes the game master's seat; without a token the table hands
    // out a new player's. `since` is 0, so record 1 comes with a first join, which the record
    // counts in the tests build on.
    table_client::JoinRequest joinAs(const std::string& name,
                                     std::optional<std::string> token = std::nullopt) {
        return {.room = {.host = "127.0.0.1", .port = port(), .code = m_code},
                .name = name,
                .token = std::move(token),
                .since = 0};
    }
    // With a retry after 100 ms, a reconnection fits many times over into the 20 s that waitFor()
    // allows.
    static constexpr table_client::ConnectionTiming kQuick{
        .poll = 20ms, .retry = 100ms, .keepAlive = 20s};

    // Networks and recorders belong to the fixture and the connections are locals of the test
    // bodies, so a connection is gone before the network it uses and the listener it tells.
    table_client::BeastNetwork m_gmNetwork;
    table_client::BeastNetwork m_playerNetwork;
    Recorder m_gm;
    Recorder m_player;
    std::string m_gmToken;
};

TEST_F(RoomConnectionTest, JoinsSeesThePeopleAndEveryoneSeesARollOnce) {
    RoomConnection gm(m_gmNetwork, m_gm, joinAs("Gamemaster", m_gmToken), kQuick);
    ASSERT_TRUE(m_gm.waitFor(connected));
    // Record 1 is the epoch a new room starts with. Waiting for it here fixes the indexes below:
    // on the game master's side records[0] is the epoch and records[1] the roll.
    ASSERT_TRUE(m_gm.waitFor([](Recorder& r) { return r.records.size() == 1; }));
    EXPECT_TRUE(m_gm.read([](Recorder& r) { return r.welcomes.at(0).gameMaster; }));

    RoomConnection player(m_playerNetwork, m_player, joinAs("Ada"), kQuick);
    ASSERT_TRUE(m_player.waitFor(connected));
    const auto welcome = m_player.read([](Recorder& r) { return r.welcomes.at(0); });
    // The first player to take a seat is number 1; the game master does not use up that number.
    EXPECT_EQ(welcome.player, 1);
    EXPECT_FALSE(welcome.gameMaster);
    EXPECT_FALSE(welcome.token.empty()) << "a new seat is given its token";
    // Waited for because the game master hears of Ada over another connection, which may lag
    // behind her own welcome. The size is tested before people[1] is touched.
    EXPECT_TRUE(m_gm.waitFor([](Recorder& r) {
        return r.people.size() == 2 && r.people[1].name == "Ada" && r.people[1].connected;
    }));

    const auto sent = request(7, table_core::Visibility::Public);
    player.roll(sent);
    ASSERT_TRUE(m_player.waitFor([](Recorder& r) { return r.answers.size() == 1; }));
    ASSERT_TRUE(m_gm.waitFor([](Recorder& r) { return r.records.size() == 2; }));
    const auto answer = m_player.read([](Recorder& r) { return r.answers[0]; });
    EXPECT_EQ(answer.first, sent.nonce);
    // std::get throws if the item is a HiddenRoll, so a public roll that came back hidden fails
    // the test here.
    const auto& record = std::get<table_core::Record>(answer.second.item);
    const auto& rolled = std::get<table_core::RollRecord>(record.body);
    EXPECT_EQ(rolled.request, sent);
    EXPECT_TRUE(rolled.result.counted());
    // One total per die: 7 dice asked for, 7 totals.
    EXPECT_EQ(rolled.result.totals.size(), 7U);
    EXPECT_TRUE(answer.second.chain.has_value());
    // The game master holds the same record, with the same chain.
    const auto gmRecord = m_gm.read([](Recorder& r) { return r.records[1]; });
    EXPECT_EQ(gmRecord.item, answer.second.item);
    EXPECT_EQ(gmRecord.chain, answer.second.chain);
    // The roller gets her own roll twice over, as an answer and as a record, yet it stands only
    // once among the records: epoch 1, roll 2.
    EXPECT_EQ(m_player.read(seqs), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(RoomConnectionTest, ABlindRollIsAnsweredByItsHiddenViewAndOthersSeeItHidden) {
    RoomConnection gm(m_gmNetwork, m_gm, joinAs("Gamemaster", m_gmToken), kQuick);
    // Both connections start without waiting for each other; the token decides who is game master,
    // not who arrives first.
    RoomConnection player(m_playerNetwork, m_player, joinAs("Bo"), kQuick);
    ASSERT_TRUE(m_gm.waitFor(connected));
    ASSERT_TRUE(m_player.waitFor(connected));
    const auto sent = request(3, table_core::Visibility::Blind);
    player.roll(sent);
    ASSERT_TRUE(m_player.waitFor([](Recorder& r) { return r.answers.size() == 1; }));
    EXPECT_EQ(m_player.read([](Recorder& r) { return r.answers[0].first; }), sent.nonce);
    EXPECT_TRUE(m_player.read([](Recorder& r) {
        // The roller's own answer holds the other alternative of the variant: the nonce still
        // matches, but the item is the hidden view and not the Record.
        return std::holds_alternative<table_core::HiddenRoll>(r.answers[0].second.item);
    }));
    ASSERT_TRUE(m_gm.waitFor([](Recorder& r) { return r.records.size() == 2; }));
    EXPECT_TRUE(m_gm.read([](Recorder& r) {
        return std::holds_alternative<table_core::Record>(r.records[1].item);
    })) << "the game master sees a blind roll";
}

// The real network, whose socket can be cut right after a roll is sent,
// before its answer is read: the answer is lost as on a train's wifi.
class CuttingNetwork final : public table_client::Network {
  public:
    table_client::NetworkResult<table_client::HttpResponse> http(
        const table_client::RoomLink& server, const table_client::HttpRequest& request) override {
        return m_real.http(server, request);
    }
    table_client::NetworkResult<std::unique_ptr<table_client::Socket>> openSocket(
        const table_client::RoomLink& room) override {
        // Counted before the outcome is known, so failed attempts count too; a total of 2
        // therefore means the first connection and exactly one more attempt.
        ++opened;
        auto real = m_real.openSocket(room);
        if (!real.ok()) return real;
        // Every socket gets a reference to the same flag, so it can be set while a socket is
        // already open, and the network has to outlive its sockets.
        return {std::make_unique<Cut>(std::move(*real.value), cutNextRoll), {}};
    }
    void pause(std::chrono::milliseconds delay) override { m_real.pause(delay); }

    // Atomic because the test's thread sets the flag and reads the counter while the connection is
    // at work.
    std::atomic<bool> cutNextRoll = false;
    std::atomic<int> opened = 0;

  private:
    class Cut final : public table_client::Socket {
      public:
        Cut(std::unique_ptr<table_client::Socket> real, std::atomic<bool>& cut)
            : m_real(std::move(real)), m_cut(cut) {}
        bool send(const std::string& text) override {
            // The real send comes before the cut, so the roll goes out to the table and only its
            // answer is lost. Cutting first would test a roll that was never made.
            const bool sent = m_real->send(text);
            // The text is tested first, so a join or another message does not use up the flag.
            // exchange(false) lets one roll trigger the cut, and the same roll sent again on the
            // next socket passes.
            if (text.find(R"("type":"roll")") != std::string::npos && m_cut.exchange(false)) {
                m_gone = true;
            }
            return sent && !m_gone;
        }
        std::optional<std::string> receive(std::chrono::milliseconds timeout) override {
            // Together with closed() turning true, this looks to the connection like a dropped
            // line, though the real socket is still open underneath.
            if (m_gone) return std::nullopt;
            return m_real->receive(timeout);
        }
        bool closed() const override { return m_gone || m_real->closed(); }

      private:
        std::unique_ptr<table_client::Socket> m_real;
        std::atomic<bool>& m_cut;
        bool m_gone = false;
    };
    table_client::BeastNetwork m_real;
};

TEST_F(RoomConnectionTest, ARollWhoseAnswerWasLostIsSentAgainAndMadeOnce) {
    CuttingNetwork network;
    RoomConnection gm(m_gmNetwork, m_gm, joinAs("Gamemaster", m_gmToken), kQuick);
    RoomConnection player(network, m_player, joinAs("Cy"), kQuick);
    ASSERT_TRUE(m_player.waitFor(connected));
    // An ordinary roll first, answered in full, so that the cut falls on a connection already in
    // use and the lost roll must become record 3.
    player.roll(request(2, table_core::Visibility::Public));
    ASSERT_TRUE(m_player.waitFor([](Recorder& r) { return r.answers.size() == 1; }));

    // Set only after the first answer has come; set earlier, the flag could be spent on the first
    // roll.
    network.cutNextRoll = true;
    const auto lost = request(4, table_core::Visibility::Public);
    player.roll(lost);
    ASSERT_TRUE(m_player.waitFor([](Recorder& r) { return r.answers.size() == 2; }));
    EXPECT_EQ(network.opened, 2) << "one reconnection";
    EXPECT_EQ(m_player.read([](Recorder& r) { return r.answers[1].first; }), lost.nonce);
    EXPECT_TRUE(m_player.read([](Recorder& r) {
        return std::any_of(r.states.begin(), r.states.end(),
                           [](const auto& s) { return s.first == LinkState::Reconnecting; });
    }));
    // Epoch 1, first roll 2, lost roll 3. Read without a further wait, so a roll's record has to
    // be told before its answer.
    EXPECT_EQ(m_player.read(seqs), (std::vector<std::int64_t>{1, 2, 3}))
        << "every record once, in order, the lost roll rolled once";
    // The game master saw it rolled once too.
    ASSERT_TRUE(m_gm.waitFor([](Recorder& r) { return r.records.size() == 3; }));
    EXPECT_EQ(m_gm.read(seqs), (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RoomConnectionTest, TheGameMastersCommandsAndAPlayersAttemptAtThem) {
    RoomConnection gm(m_gmNetwork, m_gm, joinAs("Gamemaster", m_gmToken), kQuick);
    RoomConnection player(m_playerNetwork, m_player, joinAs("Di"), kQuick);
    ASSERT_TRUE(m_gm.waitFor(connected));
    ASSERT_TRUE(m_player.waitFor(connected));

    player.reveal();
    // Waiting for the refusal settles the player's attempt before the game master acts, so
    // refusals[0] is surely this one.
    ASSERT_TRUE(m_player.waitFor([](Recorder& r) { return !r.refusals.empty(); }));
    EXPECT_EQ(m_player.read([](Recorder& r) { return r.refusals[0].code; }), "game-master-only");

    gm.ask(1, {.dice = 5, .target = 6, .label = "Stealth"});
    gm.reveal();
    // Four records: the opening epoch, the ask, and two from the single reveal, which is followed
    // by a new epoch. The player's refused reveal adds none.
    ASSERT_TRUE(m_player.waitFor([](Recorder& r) { return r.records.size() == 4; }));
    const auto types = m_player.read([](Recorder& r) {
        std::vector<std::string> names;
        for (const auto& m : r.records) {
            names.emplace_back(
                table_core::recordTypeName(std::get<table_core::Record>(m.item).body));
        }
        return names;
    });
    EXPECT_EQ(types, (std::vector<std::string>{"epoch", "ask", "reveal", "epoch"}));

    gm.lock();
    EXPECT_TRUE(m_player.waitFor([](Recorder& r) { return r.lockedTold; }));
    gm.remove(1);
    // Being removed is final: the link must come to rest in Ended, where a lost line would lead to
    // Reconnecting.
    ASSERT_TRUE(m_player.waitFor(
        [](Recorder& r) { return endsIn(r, LinkState::Ended); }));
    // back() and not [0], which still holds the earlier "game-master-only".
    EXPECT_EQ(m_player.read([](Recorder& r) { return r.refusals.back().code; }), "removed");
    EXPECT_TRUE(m_gm.waitFor([](Recorder& r) { return r.people.size() == 1; }));
}

// A seat kept in its file: written once the table gives it, read by the
// next connection that brings no token, which is then the same player; a
// file that holds no token leaves the join without one.
TEST_F(RoomConnectionTest, ASeatKeptInItsFileIsTakenAgainByTheNextConnection) {
    testing_support::TempFolder home;
    const std::string file = home.file("table-tokens/seat");
    auto join = joinAs("Ada");
    join.tokenFile = file;
    std::string token;
    {
        // The block destroys this connection before the file is read and before the next one asks
        // for the same seat.
        RoomConnection first(m_playerNetwork, m_player, join, kQuick);
        ASSERT_TRUE(m_player.waitFor(connected));
        token = m_player.read([](Recorder& r) { return r.welcomes.at(0).token; });
        EXPECT_TRUE(m_player.read([](Recorder& r) { return r.welcomes.at(0).tokenProblem; }).empty());
    }
    EXPECT_EQ(table_client::readToken(file), token);

    // A new recorder, since m_player already holds a Connected state and a welcome from the first
    // connection, and would answer for the second.
    Recorder again;
    {
        RoomConnection second(m_playerNetwork, again, join, kQuick);
        ASSERT_TRUE(again.waitFor(connected));
        const auto welcome = again.read([](Recorder& r) { return r.welcomes.at(0); });
        EXPECT_EQ(welcome.player, 1);
        EXPECT_EQ(welcome.token, token);
    }

    // Overwrites the kept token with text that is none: Bo must then be seated as a new player,
    // number 2, and the file must end up holding his token.
    home.write("table-tokens/seat", "not a token\n");
    Recorder fresh;
    auto bo = joinAs("Bo");
    bo.tokenFile = file;
    RoomConnection third(m_playerNetwork, fresh, bo, kQuick);
    ASSERT_TRUE(fresh.waitFor(connected));
    EXPECT_EQ(fresh.read([](Recorder& r) { return r.welcomes.at(0).player; }), 2);
    EXPECT_EQ(table_client::readToken(file),
              fresh.read([](Recorder& r) { return r.welcomes.at(0).token; }));
}

TEST_F(RoomConnectionTest, ARoomThatDoesNotExistEndsWithASentence) {
    auto join = joinAs("Ed");
    // Ten characters, as long as a real code, so the length alone does not set it apart from one.
    join.room.code = "ZZZZZZZZZZ";
    {
        RoomConnection player(m_playerNetwork, m_player, join, kQuick);
        ASSERT_TRUE(m_player.waitFor(
            [](Recorder& r) { return endsIn(r, LinkState::Ended); }));
    }
    // Read after the connection is destroyed: leaving a link that had already ended must not put
    // another sentence after this one.
    EXPECT_EQ(m_player.read([](Recorder& r) { return r.states.back().second; }),
              "the table has no such room");
}

TEST_F(RoomConnectionTest, AServerThatGoesAwayIsToldAndLeavingEndsTheThread) {
    {
        RoomConnection player(m_playerNetwork, m_player, joinAs("Flo"), kQuick);
        ASSERT_TRUE(m_player.waitFor(connected));
        server().stop();
        ASSERT_TRUE(m_player.waitFor([](Recorder& r) {
            // The sentence is part of the condition, so a Reconnecting told without a reason does
            // not satisfy the wait.
            return endsIn(r, LinkState::Reconnecting) && !r.states.back().second.empty();
        }));
    }
    // Read without a wait: by the time the destructor returns, Ended must have been told, even
    // though the connection was still trying to reach a stopped server.
    EXPECT_EQ(m_player.read([](Recorder& r) { return r.states.back().first; }), LinkState::Ended);
}

}  // namespace
