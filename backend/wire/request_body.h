#pragma once
// The app's POST body: "QUERY=Controller/Action&name=value&...".
// Values are read from the RAW body: it is split on "&" and each piece on its first "=", and
// only then is each value decoded as its route requires (Base64, or percent-encoding for the
// older scripts). Decoding the whole body as a form first would turn Base64's "+" into blanks.
// The values are decoded with the app's own codecs (motor/codec, a Qt-free library the back end
// links), so the server reads exactly what the app writes: ":" stays ":" in the older routes,
// and a "%" without two hex digits is a garbled value, as a Base64 value that does not decode.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace obrix::backend::wire {

struct RawPair {
    std::string name;
    std::string value;  // exactly as it stands in the body
};

// Empty pieces (as from "a=1&&b=2") are skipped; a piece without "=" is a name with an empty value.
std::vector<RawPair> splitBody(std::string_view body);

enum class ValueEncoding { Base64, Form };

struct Field {
    std::string name;
    std::string value;  // decoded; for an undecodable value, the raw text
    bool valid = true;  // false when the value did not decode (garbled Base64)
};

// The route named by the first "QUERY" pair, percent-decoded; nothing when the body has none.
std::optional<std::string> queryRoute(const std::vector<RawPair>& pairs);

// Every pair except "QUERY", in body order, each value decoded as given; the fields named in
// `base64Fields` are Base64 whatever the encoding (the older scripts' passwords).
std::vector<Field> decodeFields(const std::vector<RawPair>& pairs, ValueEncoding encoding,
                                const std::vector<std::string>& base64Fields = {});

}  // namespace obrix::backend::wire
