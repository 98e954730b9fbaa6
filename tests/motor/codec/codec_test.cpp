/*
 * Checks the text formats one by one with tables of inputs and expected results: Base64, form
 * encoding, JSON and the conversion between numbers and text. Base64 and form encoding are run
 * both ways over the same table, so each pair also proves the round trip. Decoders and numberFrom
 * report bad input as an empty optional, which the tests compare directly. The cases share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "motor/codec/base64.h"
#include "motor/codec/form_encoding.h"
#include "motor/codec/json.h"
#include "motor/codec/numbers.h"

namespace {
using namespace motor::codec;
using motor::Json;

struct Base64Case {
    std::string bytes;
    std::string text;
};

TEST(Base64, EncodesAndDecodesTheStandardPaddedForm) {
    // The bytes with a leading zero need the explicit length 3, since a string built from the bare
    // literal would end at that zero. The \xfb and \xff rows bring out "+" and "/", the two
    // characters in which the URL form differs.
    const std::vector<Base64Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"ana@correo.co", "YW5hQGNvcnJlby5jbw=="},
        {"\xfb\xff", "+/8="},
        {"\xfb\xef\xbe", "++++"},
        {"\xff\xff\xff", "////"},
        {std::string("\0\x01\x02", 3), "AAEC"},
        {"Bogotá", "Qm9nb3TDoQ=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes), c.text) << c.text;
        EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RefusesTextsThatAreNotStrictStandardBase64) {
    // Refused are missing padding, white space, the URL alphabet and padding in the wrong place.
    // "Zh==" differs from the valid "Zg==" only in bits that the padding discards, so accepting it
    // would give one byte two spellings.
    for (const std::string bad : {"Zg", "Zg=", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Z===", "=Zg=", "Zh==", "Zm9=Zm9v"})
        EXPECT_FALSE(base64Decode(bad).has_value()) << bad;
}

TEST(FormEncoding, KeepsUnreservedAndColonsAndEscapesTheRest) {
    // A space becomes "+", so a real plus has to be written "%2B" or decoding could not tell them
    // apart. Escapes go byte by byte: "ñ" is two bytes in UTF-8 and gives two.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"9:5:3", "9:5:3"},
        {"2024-05-01", "2024-05-01"},
        {"a.b_c~d", "a.b_c~d"},
        {"a b", "a+b"},
        {"x&y=z", "x%26y%3Dz"},
        {"+/=", "%2B%2F%3D"},
        {"%", "%25"},
        {"ñ", "%C3%B1"},
        {"", ""},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(formEncode(plain), encoded) << plain;
        EXPECT_EQ(formDecode(encoded), plain) << encoded;
    }
    // Lower-case hex is read although the encoder writes upper case. A "%" without two hex digits
    // after it fails the whole text.
    EXPECT_EQ(formDecode("%c3%b1"), "ñ");
    for (const std::string bad : {"%", "%4", "%G1", "a%2"}) EXPECT_FALSE(formDecode(bad).has_value()) << bad;
}

TEST(DecodeJson, OnlyObjectsAndArraysDecode) {
    // null, 12, "texto" and true are valid JSON but still refused, so a caller that gets a value
    // always has a container. Text after the closing brace and invalid UTF-8 are refused as well.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"flag":true})", true},
        {R"([1,2])", true},
        {"  {}  ", true},
        {"", false},
        {"null", false},
        {"12", false},
        {R"("texto")", false},
        {"true", false},
        {"<html><body>500 Internal Server Error</body></html>", false},
        {R"({"flag":tr)", false},
        {R"({"a":1} trailing)", false},
        {"{\"a\":\"\xff\"}", false},
    };
    for (const auto& [text, decodes] : cases) EXPECT_EQ(decodeJson(text).has_value(), decodes) << text;
}

TEST(DecodeJson, KeepsNumbersTextsNullsAndColumnListsApart) {
    const auto reply = decodeJson(R"({"tam":2,"VERSION":"52","NULO":null,
        "TURNOS":{"CODIGO":[10,"11"],"NOMBRE":["Café","Bar"],"PRECIO":[12500.5,null]}})");
    ASSERT_TRUE(reply.has_value());
    const Json& r = *reply;
    EXPECT_TRUE(r.at("tam").is_number());
    EXPECT_TRUE(r.at("VERSION").is_string());
    EXPECT_TRUE(r.at("NULO").is_null());
    EXPECT_THROW((void)r.at("falta"), Json::out_of_range);
    // A number sent as text stays text: get<int>() throws on "52", and numberFrom is the way to
    // read either form, as the checks below do.
    EXPECT_THROW((void)r.at("VERSION").get<int>(), Json::type_error);

    const Json& columns = r.at("TURNOS");
    ASSERT_EQ(columns.at("CODIGO").size(), columns.at("NOMBRE").size());
    EXPECT_EQ(numberFrom(columns.at("CODIGO").at(0)), 10.0);
    EXPECT_EQ(numberFrom(columns.at("CODIGO").at(1)), 11.0);
    EXPECT_EQ(columns.at("NOMBRE").at(0).get<std::string>(), "Café");
    EXPECT_EQ(numberFrom(columns.at("PRECIO").at(0)), 12500.5);
    EXPECT_EQ(numberFrom(columns.at("PRECIO").at(1)), std::nullopt);
    EXPECT_EQ(numberFrom(r.at("VERSION")), 52.0);
}

TEST(EncodeJson, KeepsInsertionOrderAndNeverThrowsOnBadText) {
    Json record;
    record["zeta"] = 1;
    record["alfa"] = "b";
    record["lista"] = Json::array({1.5, "2"});
    // "zeta" stays ahead of "alfa": keys come out as they were inserted, not sorted.
    EXPECT_EQ(encodeJson(record), R"({"zeta":1,"alfa":"b","lista":[1.5,"2"]})");
    Json bad;
    bad["nombre"] = std::string("a\xff");
    // The stray byte \xff is replaced by U+FFFD, whose UTF-8 bytes are EF BF BD, and the rest of
    // the text is kept.
    EXPECT_EQ(encodeJson(bad), "{\"nombre\":\"a\xEF\xBF\xBD\"}");
}

TEST(NumberFrom, ReadsNumbersAndNumericTextsOnly) {
    // A numeric text is an optional sign, digits, and optionally a point with digits on both
    // sides, with nothing around it. Leading zeros are fine, so "007" is 7, but exponents, hex and
    // a decimal comma are not. A JSON true does not count as 1.
    const std::vector<std::pair<Json, std::optional<double>>> cases = {
        {Json(12), 12.0},
        {Json(-3.25), -3.25},
        {Json("12"), 12.0},
        {Json("-3"), -3.0},
        {Json("+4.50"), 4.5},
        {Json("007"), 7.0},
        {Json(" 12"), std::nullopt},
        {Json("12 "), std::nullopt},
        {Json(""), std::nullopt},
        {Json("1e3"), std::nullopt},
        {Json(".5"), std::nullopt},
        {Json("5."), std::nullopt},
        {Json("0x10"), std::nullopt},
        {Json("12,5"), std::nullopt},
        {Json("abc"), std::nullopt},
        {Json(nullptr), std::nullopt},
        {Json(true), std::nullopt},
        {Json::array({1}), std::nullopt},
        {Json::object(), std::nullopt},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(numberFrom(value), expected) << value.dump();
}

TEST(NumberText, ShortestFormWithFourteenSignificantDigits) {
    // Rounding to 14 digits hides binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and
    // comes out as "0.3". Whole numbers are still written in full at 1e15, and the exponent form
    // starts at 1e16; on the small side 0.000001 is plain and 1e-7 is not. Negative zero loses its
    // sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {1500.0, "1500"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {-2.5, "-2.5"},
        {12500.75, "12500.75"},
        {57, "57"},
        {-74.0721, "-74.0721"},
        {4.60971, "4.60971"},
        {1.0 / 3.0, "0.33333333333333"},
        {2.0 / 3.0, "0.66666666666667"},
        {123456789012, "123456789012"},
        {12345678901234, "12345678901234"},
        {1e15, "1000000000000000"},
        {-1e15, "-1000000000000000"},
        {1e16, "1e+16"},
        {0.000001, "0.000001"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text) << text;
}

}  // namespace
