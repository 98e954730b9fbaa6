#include "motor/codec/json.h"

namespace motor::codec {

std::optional<Json> decodeJson(std::string_view text) {
    try {
        Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_object() || value.is_array()) return value;
    } catch (const std::exception&) {
        // Only resource exhaustion can land here; a reply that cannot be read is not a reply.
    }
    return std::nullopt;
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace motor::codec
