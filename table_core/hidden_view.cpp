#include "table_core/hidden_view.h"

#include "table_core/chain.h"
#include "table_core/limits.h"
#include "table_core/text_rules.h"

namespace table_core {

bool canSee(Visibility visibility, std::int64_t roller, std::int64_t viewer) {
    switch (visibility) {
        case Visibility::Public:
            return true;
        case Visibility::GameMaster:
            // For roller 2, viewers 2 and 0 see the roll, while 3 and kNoPlayer (-1) do not.
            return viewer == roller || viewer == kGameMaster;
        case Visibility::Blind:
            return viewer == kGameMaster;
        case Visibility::Self:
            return viewer == roller;
    }
    // Reached only by a value outside the enumerators, which is shown to nobody.
    return false;
}

HiddenRoll hiddenView(const Record& record, const RollRecord& roll) {
    return {record.seq, record.time, roll.player, roll.name, entryOf(record)};
}

LogItem viewFor(const Record& record, std::int64_t viewer) {
    const auto* roll = std::get_if<RollRecord>(&record.body);
    // The pointer is null for a body that is not a roll, so such records skip the visibility test.
    if (roll && !canSee(roll->request.dicePool.visibility, roll->player, viewer)) {
        return hiddenView(record, *roll);
    }
    return record;
}

std::int64_t seqOf(const LogItem& item) {
    if (const auto* record = std::get_if<Record>(&item)) return record->seq;
    return std::get<HiddenRoll>(item).seq;
}

Digest entryOf(const LogItem& item) {
    if (const auto* record = std::get_if<Record>(&item)) return entryOf(*record);
    return std::get<HiddenRoll>(item).entry;
}

Json toJson(const HiddenRoll& hidden) {
    // nlohmann turns a list of pairs that each begin with a string into an object.
    return {{"type", "hidden"},        {"seq", hidden.seq},   {"time", hidden.time},
            {"player", hidden.player}, {"name", hidden.name}, {"entry", toHex(hidden.entry)}};
}

Parsed<HiddenRoll> hiddenFromJson(const Json& value) {
    try {
        ObjectReader reader(value, "hidden roll");
        HiddenRoll hidden;
        // Reading the type also marks it as read; otherwise finish() would refuse it as unknown.
        if (reader.string("type") != "hidden") reader.fail("type", "must be \"hidden\"");
        hidden.seq = reader.integer("seq", 1, kMaxSafeInteger);
        hidden.time = reader.integer("time", 0, kMaxSafeInteger);
        hidden.player = reader.integer("player", 0, kMaxPlayerNumber);
        hidden.name = reader.string("name");
        if (const std::string refusal = storedNameRefusal(hidden.name); !refusal.empty()) {
            reader.fail("name", refusal);
        }
        const auto entry = digestFromHex(reader.string("entry"));
        if (!entry) reader.fail("entry", "must be 64 lower-case hex digits");
        hidden.entry = *entry;
        reader.finish();
        return {std::move(hidden), {}};
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace table_core
