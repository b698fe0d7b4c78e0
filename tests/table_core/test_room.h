// A room run the way a server runs one, without the network: epochs with a
// commitment before their rolls, rolls derived from the epoch's seed,
// asks, reveals; and the log as a given viewer receives it. The seeds are
// the test's own, so every roll can be worked out apart.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "table_core/chain.h"
#include "table_core/derivation.h"
#include "table_core/hidden_view.h"
#include "table_core/record.h"
#include "table_core/roll_result.h"
#include "table_core/room_log.h"
#include "table_core/server_message.h"

namespace testing_support {

class TestRoom {
  public:
    explicit TestRoom(std::string room) : m_room(std::move(room)) {}

    std::int64_t startEpoch(const table_core::Seed& seed) {
        m_seed = seed;
        ++m_epoch;
        return add(table_core::EpochRecord{m_epoch, table_core::commitmentOf(seed)});
    }

    std::int64_t roll(std::int64_t player, std::string name, table_core::RollRequest request) {
        if (m_epoch == 0) throw std::logic_error("a roll before any epoch");
        table_core::TableResult result = table_core::deriveResult(m_seed, m_room, player, request);
        return add(table_core::RollRecord{m_epoch, player, std::move(name), std::move(request),
                                          std::move(result)});
    }

    std::int64_t ask(std::int64_t player, table_core::RollSpec dicePool) {
        return add(table_core::AskRecord{player, std::move(dicePool)});
    }

    std::int64_t reveal() { return add(table_core::RevealRecord{m_epoch, m_seed}); }
    std::int64_t close() { return add(table_core::CloseRecord{}); }

    const std::vector<table_core::Record>& records() const { return m_records; }

    // The messages `viewer` was sent, each with the chain after it and, for
    // a roll they see, its luck.
    table_core::RoomLog logFor(std::int64_t viewer) const {
        table_core::RoomLog log{m_room, {}};
        table_core::Chain chain(m_room);
        for (const table_core::Record& record : m_records) {
            chain.append(record);
            table_core::RecordMessage message{table_core::viewFor(record, viewer), chain.head(),
                                              std::nullopt, std::nullopt};
            const auto luck = table_core::luckOf(record);
            if (std::holds_alternative<table_core::Record>(message.item) && luck) {
                message.luck = luck->luck;
                message.luckVariance = luck->variance;
            }
            log.items.push_back(std::move(message));
        }
        return log;
    }

  private:
    std::int64_t add(table_core::RecordBody body) {
        const auto seq = static_cast<std::int64_t>(m_records.size()) + 1;
        m_time += 1500;
        m_records.push_back({seq, m_time, std::move(body)});
        return seq;
    }

    std::string m_room;
    std::vector<table_core::Record> m_records;
    std::int64_t m_epoch = 0;
    table_core::Seed m_seed{};
    std::int64_t m_time = 1'700'000'000'000;
};

}  // namespace testing_support
