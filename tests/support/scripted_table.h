// A table without a network, for measuring the Table window as the game
// master sees it in tests that start no server (and under Wine): every
// connection is welcomed as the game master of one room, with the game
// master and two players at the table and a log of every kind of row the
// feed shows: epochs, a reveal, an ask, rolls of both players (an Open
// Test among them) and a roll hidden from the game master.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include "table_client/network.h"
#include "table_core/test_room.h"

namespace testing_support {

class ScriptedTableNetwork final : public table_client::Network {
  public:
    static constexpr const char* kCode = "ABCDEFGHJK";
    static constexpr const char* kToken = "gmTokenOfTheScriptedTable0123456789abcdefg";

    table_client::NetworkResult<table_client::HttpResponse> http(
        const table_client::RoomLink&, const table_client::HttpRequest&) override {
        return {.error = {.sentence = "no HTTP at this scripted table"}};
    }
    table_client::NetworkResult<std::unique_ptr<table_client::Socket>> openSocket(
        const table_client::RoomLink&) override {
        return {std::make_unique<Socket>(), {}};
    }
    void pause(std::chrono::milliseconds) override {}

  private:
    class Socket final : public table_client::Socket {
      public:
        bool send(const std::string& text) override {
            const table_core::Json message = table_core::Json::parse(text, nullptr, false);
            if (message.is_object() && message.value("type", "") == "join") welcome();
            return true;
        }
        // Waits as a socket with nothing to read does, so that the
        // connection's thread does not spin.
        std::optional<std::string> receive(std::chrono::milliseconds timeout) override {
            if (m_inbox.empty()) {
                std::this_thread::sleep_for(std::min(timeout, std::chrono::milliseconds(50)));
                return std::nullopt;
            }
            std::string text = std::move(m_inbox.front());
            m_inbox.pop_front();
            return text;
        }
        bool closed() const override { return false; }

      private:
        void welcome() {
            using table_core::Json;
            m_inbox.push_back(Json{{"type", "welcome"},
                                   {"room", kCode},
                                   {"roomName", "Thursday game"},
                                   {"player", 0},
                                   {"name", "Gamemaster"},
                                   {"gameMaster", true},
                                   {"locked", false},
                                   {"closed", false},
                                   {"latest", 8},
                                   {"maxDice", 1000}}
                                  .dump());
            Json people = Json::array();
            for (const auto& [player, name, connected] :
                 {std::tuple{0, "Gamemaster", true}, std::tuple{1, "Ada", true},
                  std::tuple{2, "Bo", false}}) {
                people.push_back({{"player", player}, {"name", name}, {"connected", connected}});
            }
            m_inbox.push_back(Json{{"type", "presence"}, {"people", people}}.dump());
            TestRoom room(kCode);
            table_core::Seed seed{};
            seed.fill(7);
            const auto pool = [](int dice, int target, engine::DieMode mode, bool openTest,
                                 const char* label, table_core::Visibility visibility) {
                return table_core::RollSpec{.dice = dice,
                                            .target = target,
                                            .mode = mode,
                                            .openTest = openTest,
                                            .label = label,
                                            .visibility = visibility};
            };
            const auto request = [](table_core::RollSpec asked, const char* nonce) {
                return table_core::RollRequest{.dicePool = std::move(asked), .nonce = nonce};
            };
            using table_core::Visibility;
            room.startEpoch(seed);
            room.roll(1, "Ada",
                      request(pool(12, 5, engine::DieMode::D6, false, "Sneak", Visibility::Public),
                              "nonceOfAdasFirstRoll0123456789ab"));
            room.ask(2, pool(7, 4, engine::DieMode::D8, false, "Perception", Visibility::Public));
            room.roll(2, "Bo",
                      request(pool(7, 4, engine::DieMode::D8, true, "Perception", Visibility::Public),
                              "nonceOfBosFirstRoll0123456789abc"));
            room.reveal();
            seed.fill(9);
            room.startEpoch(seed);
            room.roll(1, "Ada",
                      request(pool(3, 6, engine::DieMode::D6, false, "", Visibility::Self),
                              "nonceOfAdasSecondRoll0123456789a"));
            room.roll(2, "Bo",
                      request(pool(25, 6, engine::DieMode::D8, false, "Firearms", Visibility::Blind),
                              "nonceOfBosSecondRoll0123456789ab"));
            for (const table_core::RecordMessage& message : room.logFor(0).items) {
                m_inbox.push_back(table_core::toJson(message).dump());
            }
        }

        std::deque<std::string> m_inbox;
    };
};

}  // namespace testing_support
