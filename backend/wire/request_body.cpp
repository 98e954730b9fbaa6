/*
 * Cuts a request body into raw pairs, from which the route and the decoded fields are then read
 * separately. A value that does not decode is never dropped: its raw text is passed on, and for
 * fields a flag tells the caller.
 */
#include "backend/wire/request_body.h"

#include <algorithm>

#include "motor/codec/base64.h"
#include "motor/codec/form_encoding.h"

namespace obrix::backend::wire {

using motor::codec::base64Decode;
using motor::codec::formDecode;

std::vector<RawPair> splitBody(std::string_view body) {
    std::vector<RawPair> pairs;
    std::size_t start = 0;
    // start equals size() for an empty body or after a final "&"; that piece is empty and skipped,
    // and the next step ends the loop.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view piece = body.substr(start, end - start);
        if (!piece.empty()) {
            std::size_t equals = piece.find('=');
            if (equals == std::string_view::npos) {
                pairs.push_back({std::string(piece), ""});
            } else {
                pairs.push_back({std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1))});
            }
        }
        start = end + 1;
    }
    return pairs;
}

std::optional<std::string> queryRoute(const std::vector<RawPair>& pairs) {
    for (const auto& pair : pairs) {
        // A garbled route still counts as present and comes back raw.
        if (pair.name == "QUERY") return formDecode(pair.value).value_or(pair.value);
    }
    return std::nullopt;
}

std::vector<Field> decodeFields(const std::vector<RawPair>& pairs, ValueEncoding encoding,
                                const std::vector<std::string>& base64Fields) {
    std::vector<Field> fields;
    bool querySkipped = false;
    for (const auto& pair : pairs) {
        // Drops just the first QUERY, the one queryRoute reads; a later one is decoded like other
        // fields.
        if (!querySkipped && pair.name == "QUERY") {
            querySkipped = true;
            continue;
        }
        const bool inBase64 = std::find(base64Fields.begin(), base64Fields.end(), pair.name) != base64Fields.end();
        if (encoding == ValueEncoding::Form && !inBase64) {
            auto value = formDecode(pair.value);
            // The flag covers the value alone; a name that does not decode stays raw without
            // notice.
            fields.push_back({formDecode(pair.name).value_or(pair.name), value.value_or(pair.value), value.has_value()});
            continue;
        }
        auto decoded = base64Decode(pair.value);
        if (decoded) {
            fields.push_back({pair.name, std::move(*decoded), true});
        } else {
            fields.push_back({pair.name, pair.value, false});
        }
    }
    return fields;
}

}  // namespace obrix::backend::wire
