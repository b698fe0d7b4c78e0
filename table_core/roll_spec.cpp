#include "table_core/roll_spec.h"

#include <array>
#include <utility>

#include "table_core/limits.h"
#include "table_core/text_rules.h"

namespace table_core {
namespace {

constexpr std::array<std::pair<Visibility, const char*>, 4> kVisibilityNames{{
    {Visibility::Public, "public"},
    {Visibility::GameMaster, "gm"},
    {Visibility::Blind, "blind"},
    {Visibility::Self, "self"},
}};

}  // namespace

const char* visibilityName(Visibility visibility) {
    for (const auto& [value, name] : kVisibilityNames) {
        if (value == visibility) return name;
    }
    return "public";
}

std::optional<Visibility> visibilityNamed(std::string_view name) {
    for (const auto& [value, text] : kVisibilityNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

engine::RollRequest engineRequest(const RollSpec& spec) {
    return {.diceCount = static_cast<std::int16_t>(spec.dice),
            .targetNumber = static_cast<double>(spec.target),
            .mode = spec.mode,
            .allowSuccess = spec.allowSuccess,
            .overNum = static_cast<std::int16_t>(spec.overNum)};
}

std::string specText(const RollSpec& spec) {
    return std::to_string(spec.dice) + " " + engine::dieModeName(spec.mode) + " vs " +
           std::to_string(spec.target) + (spec.openTest ? " open" : "");
}

bool isNonce(std::string_view nonce) {
    return isTokenText(nonce, kMinNonceLength, kMaxNonceLength);
}

void writeSpec(const RollSpec& spec, Json& object) {
    object["dice"] = spec.dice;
    object["target"] = spec.target;
    object["mode"] = engine::dieModeName(spec.mode);
    object["openTest"] = spec.openTest;
    object["allowSuccess"] = spec.allowSuccess;
    object["overNum"] = spec.overNum;
    object["label"] = spec.label;
    object["visibility"] = visibilityName(spec.visibility);
}

void writeRequest(const RollRequest& request, Json& object) {
    writeSpec(request.spec, object);
    object["nonce"] = request.nonce;
    if (request.ask) object["ask"] = *request.ask;
}

RollSpec readSpec(ObjectReader& reader, int maxDice) {
    RollSpec spec;
    spec.dice = static_cast<int>(reader.integer("dice", 0, maxDice));
    spec.target = static_cast<int>(reader.integer("target", kMinTarget, kMaxTarget));
    const std::string mode = reader.string("mode");
    const auto dieMode = engine::dieModeNamed(mode);
    if (!dieMode) reader.fail("mode", "must be \"D6\" or \"D8\"");
    spec.mode = *dieMode;
    spec.openTest = reader.boolean("openTest");
    spec.allowSuccess = reader.boolean("allowSuccess");
    spec.overNum = static_cast<int>(reader.integer("overNum", kMinOverNum, kMaxOverNum));
    spec.label = reader.string("label");
    if (const std::string refusal = labelRefusal(spec.label); !refusal.empty()) {
        reader.fail("label", refusal);
    }
    const std::string visibility = reader.string("visibility");
    const auto seen = visibilityNamed(visibility);
    if (!seen) {
        reader.fail("visibility", "must be one of \"public\", \"gm\", \"blind\", \"self\"");
    }
    spec.visibility = *seen;
    return spec;
}

RollRequest readRequest(ObjectReader& reader, int maxDice) {
    RollRequest request;
    request.spec = readSpec(reader, maxDice);
    request.nonce = reader.string("nonce");
    if (!isNonce(request.nonce)) {
        reader.fail("nonce", tokenTextRule(kMinNonceLength, kMaxNonceLength));
    }
    if (reader.has("ask")) request.ask = reader.integer("ask", 1, kMaxSafeInteger);
    return request;
}

}  // namespace table_core
