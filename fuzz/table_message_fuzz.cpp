// Any bytes as a shared table client's message, a record, or a room log:
// refused with a sentence, or read into values that write back to text
// reading as the same values; a record's canonical text reads back to the
// same record and the same text; the checker always ends in one of its
// four statuses, and says "not a room log" exactly when the reader refuses.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "table_core/client_message.h"
#include "table_core/names.h"
#include "table_core/record.h"
#include "table_core/room_log.h"
#include "table_core/server_message.h"
#include "table_core/verify.h"

namespace {

// Logs are checked only when short: a long one is correct but slow (every
// revealed roll of up to 32,767 dice is worked out again) and teaches
// nothing more.
constexpr std::size_t kMaxLogToVerify = 4096;

void checkMessage(std::string_view input) {
    const table_core::MessageRead read = table_core::readClientMessage(input, {});
    if (!read.ok()) {
        if (read.error.empty()) fuzz::fail("a message refused without a sentence", input);
        if (input.size() > table_core::kMaxMessageBytes &&
            read.code != table_core::kErrorTooLarge) {
            fuzz::fail("a message over the limit read", input);
        }
        return;
    }
    const std::string written = table_core::toJson(*read.message).dump();
    const table_core::MessageRead again = table_core::readClientMessage(written, {});
    if (!again.ok()) fuzz::fail("a written message is refused", input);
    if (*again.message != *read.message) fuzz::fail("a written message reads differently", input);
    if (const auto* join = std::get_if<table_core::JoinMessage>(&*read.message)) {
        const auto twice = table_core::normaliseName(join->name);
        if (!twice.ok() || *twice.value != join->name) {
            fuzz::fail("a normalised name changes when normalised again", input);
        }
    }
}

void checkRecord(const table_core::Json& json, std::string_view input) {
    const auto message = table_core::recordMessageFromJson(json);
    if (message.ok()) {
        const auto again = table_core::recordMessageFromJson(table_core::toJson(*message.value));
        if (!again.ok()) fuzz::fail("a written record message is refused", input);
    }
    const auto record = table_core::recordFromJson(json);
    if (!record.ok()) return;
    const std::string text = table_core::canonicalText(*record.value);
    const auto parsed = table_core::parseJson(text);
    if (!parsed.ok()) fuzz::fail("a canonical text is not JSON", input);
    const auto back = table_core::recordFromJson(*parsed.value);
    if (!back.ok()) fuzz::fail("a canonical text is refused", input);
    if (*back.value != *record.value) fuzz::fail("a canonical text reads differently", input);
    if (table_core::canonicalText(*back.value) != text) {
        fuzz::fail("a canonical text is not written the same twice", input);
    }
}

void checkLog(std::string_view input) {
    const auto log = table_core::roomLogFromJson(input);
    const table_core::VerifyReport report = table_core::verifyRoomLog(input);
    const bool notALog = report.status == table_core::VerifyStatus::NotARoomLog;
    if (notALog == log.ok()) fuzz::fail("the checker and the log reader disagree", input);
    if (report.summary.empty()) fuzz::fail("a report without a summary", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkMessage(input);
    const auto json = table_core::parseJson(input);
    if (json.ok()) checkRecord(*json.value, input);
    if (size <= kMaxLogToVerify) checkLog(input);
    return 0;
}
