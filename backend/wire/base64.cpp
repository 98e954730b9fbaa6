/*
 * Turns bytes into padded Base64 text and back, taking three bytes or four characters at a time.
 * Both directions rest on one alphabet: the encoder indexes it by six-bit value, and the decoder
 * uses a reverse table built from it at compile time. Decoding stops without a result at the first
 * rule broken.
 */
#include "backend/wire/base64.h"

#include <array>
#include <cstdint>

namespace obrix::backend::wire {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeReverseTable() {
    std::array<int8_t, 256> table{};
    // -1 marks a byte outside the alphabet; 0 could not, being the value of 'A'.
    for (auto& entry : table) entry = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kReverse = makeReverseTable();

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 because size() - 2 would wrap around for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most 2 is counted, so the first "=" of "T===" is refused in the loop.
    if (!text.empty() && text.back() == '=') padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastQuad = i + 4 == text.size();
        uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int value;
            if (c == '=') {
                // "=" may only fill the tail of the last quad.
                if (!lastQuad || k < 4 - padding) return std::nullopt;
                value = 0;
            } else {
                // The cast keeps bytes above 0x7F from becoming negative indexes where char is
                // signed.
                value = kReverse[static_cast<unsigned char>(c)];
                if (value < 0) return std::nullopt;
                if (lastQuad && k >= 4 - padding) return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(value);
        }
        out += static_cast<char>((n >> 16) & 0xFF);
        // "TQ==" gives n = 0x4D0000: 'M' is kept and the two filler bytes are dropped.
        if (!(lastQuad && padding == 2)) out += static_cast<char>((n >> 8) & 0xFF);
        if (!(lastQuad && padding >= 1)) out += static_cast<char>(n & 0xFF);
    }
    return out;
}

}  // namespace obrix::backend::wire
