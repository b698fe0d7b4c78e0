/*
 * Serialises JSON once into immutable shared text, so many connections can queue it without copies
 * of their own.
 */
#include "table/replies.h"

#include "table_core/server_message.h"

namespace table {

Message share(const table_core::Json& json) {
    return std::make_shared<const std::string>(json.dump());
}

Message errorReply(std::string_view code, std::string_view sentence) {
    return share(table_core::errorMessage(code, sentence));
}

}  // namespace table
