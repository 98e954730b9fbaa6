// The app's POST body, read the way the app writes it: split the raw text on "&" and on each
// piece's first "=", then decode each value as its route says.
#include <optional>

#include "backend/admin/request_log.h"
#include "backend/routes/all_routes.h"
#include "backend/wire/request_body.h"
#include "motor/codec/base64.h"
#include "motor/codec/form_encoding.h"
#include "tests/backend/demo_server.h"

namespace {

using decodeBase64 = decltype(&motor::codec::base64Decode);
using obrix::backend::wire::splitBody;
// Called through a pointer, so the cases below run on the function itself. An empty optional means
// the text was refused, which is not the same as an empty string.
const decodeBase64 kDecode = &motor::codec::base64Decode;

// The decoder has to be strict, because a garbled value is recognised only by its failing to
// decode. A lenient one that guessed at missing padding or skipped blanks would hand a route wrong
// bytes as if they were good.
TEST(BackendBase64, DecodesOnlyStandardPaddedText) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    // The two cases without padding reach the ends of the alphabet. Three "~" are the bits 011111
    // 100111 111001 111110, which are 31, 39, 57 and 62, so "fn5+". Three "?" give 15, 51, 60 and
    // 63, so "Pz8/". The accented case is seven UTF-8 bytes, hence twelve characters with two "=".
    const Case cases[] = {
        {"", std::string("")},
        {"YQ==", std::string("a")},
        {"YWI=", std::string("ab")},
        {"YWJj", std::string("abc")},
        {"fn5+", std::string("~~~")},
        {"Pz8/", std::string("???")},
        {"w7FhbmTDug==", std::string("ñandú")},
        {"YQ", std::nullopt},      // padding left off
        {"YQ=", std::nullopt},     // length not a multiple of four
        {"Y===", std::nullopt},    // too much padding
        {"YQ==YQ==", std::nullopt},  // padding before the end
        {"fn5 ", std::nullopt},    // "+" turned into a blank by form decoding
        {"fn5-", std::nullopt},    // URL-safe alphabet is not ours
    };
    for (const auto& c : cases) {
        // Comparing whole optionals keeps the first case honest: empty text must give an empty
        // string, not a refusal.
        EXPECT_EQ(kDecode(c.text), c.bytes) << c.text;
        // Accepted texts must also encode back to the same characters, padding included. Refused
        // ones have no bytes to encode.
        if (c.bytes) {
            EXPECT_EQ(motor::codec::base64Encode(*c.bytes), c.text);
        }
    }
}

TEST(BackendRequestBody, SplitsOnAmpersandThenOnTheFirstEquals) {
    // Six pieces lie between the ampersands, but the one inside "&&" is empty and is dropped,
    // which leaves five pairs. Cutting at the first "=" alone keeps the padding in "YWI=" and
    // gives "x" the value "a=b".
    auto pairs = splitBody("QUERY=Login/IniciarSesion&Clave=YWI=&x=a=b&&flag&empty=");
    // A fatal check, since the lines below index up to 4.
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[0].name, "QUERY");
    EXPECT_EQ(pairs[0].value, "Login/IniciarSesion");
    EXPECT_EQ(pairs[1].value, "YWI=");
    EXPECT_EQ(pairs[2].name, "x");
    EXPECT_EQ(pairs[2].value, "a=b");
    // A name without "=" and a name with nothing after it both end up with an empty value, so
    // later code cannot tell them apart.
    EXPECT_EQ(pairs[3].name, "flag");
    EXPECT_EQ(pairs[3].value, "");
    EXPECT_EQ(pairs[4].name, "empty");
    EXPECT_EQ(pairs[4].value, "");
    // The route is read from the split pairs before any decoding, so its "/" has to stand as
    // written.
    EXPECT_EQ(obrix::backend::wire::queryRoute(pairs), "Login/IniciarSesion");
}

// The older routes' values read as the app writes them: what the app's encoder gives comes back
// unchanged, ":" stays as written, and a "%" without two hex digits is a garbled value.
TEST(BackendFormEncoding, ReadsTheOlderRoutesValuesAsTheAppWritesThem) {
    struct Case {
        const char* raw;
        const char* value;
        bool valid;
    };
    // A garbled value keeps its raw text and only loses its valid mark. In "%zz%4" the first "%"
    // is followed by letters that are not hex and the second by a single digit, so nothing is
    // replaced.
    const Case cases[] = {
        {"9:5:3", "9:5:3", true},
        {"9%3A05%3A07", "9:05:07", true},
        {"GMT-5", "GMT-5", true},
        {"a+b%20c", "a b c", true},
        {"%C3%B1", "ñ", true},
        {"100%", "100%", false},
        {"%zz%4", "%zz%4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const auto fields =
            obrix::backend::wire::decodeFields(splitBody(std::string("QUERY=INSERT_SESION&hora=") + c.raw),
                                               obrix::backend::wire::ValueEncoding::Form);
        // The body has two pairs but one field comes back: QUERY names the route and is left out
        // of the decoded fields.
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].value, c.value);
        EXPECT_EQ(fields[0].valid, c.valid);
    }
    // The second value carries "&", "%" and blanks. If the encoder left the "&" bare, splitBody
    // would cut the value in two and the count below would be 2 instead of 1.
    for (const std::string value : {"9:05 AM ñ", "100% & más", "~a.b_c-d"}) {
        const auto fields = obrix::backend::wire::decodeFields(
            splitBody("QUERY=INSERT_SESION&v=" + motor::codec::formEncode(value)), obrix::backend::wire::ValueEncoding::Form);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].value, value);
    }
}

using BackendRawBody = obrix_test::DemoServerTest;

// Gives the newest log entry, taken from the end of the list. The result refers to one static
// object, because the list itself is local and is gone on return. The next call therefore
// overwrites what an earlier reference shows, so a test must finish with one entry before asking
// for another.
const obrix::backend::admin::LoggedRequest& lastLogged(obrix::backend::Server& server) {
    static obrix::backend::admin::LoggedRequest last;
    auto entries = server.requestLog().entries();
    EXPECT_FALSE(entries.empty());
    // With an empty log the check above fails and the previous entry, or a blank one at first, is
    // returned. Calling back() on an empty list would be undefined.
    if (!entries.empty()) last = entries.back();
    return last;
}

TEST_F(BackendRawBody, Base64ValuesKeepPlusSlashAndPaddingWhateverTheContentType) {
    // Written by hand: "+", "/" and "=" stand in the body unescaped, as the app sends them.
    auto reply = postJson("index.php", "QUERY=Version/ValidarVersion&tildes=fn5+&questions=Pz8/&two=YWI=&none=&accent=w7FhbmTDug==");
    // The route answers normally although it is sent five fields of which the version reply shows
    // nothing. They are there to be read back from the log.
    EXPECT_TRUE(reply.contains("VERSION"));
    const auto& entry = lastLogged(*server);
    EXPECT_EQ(entry.route, "Version/ValidarVersion");
    EXPECT_EQ(entry.encoding, "base64");
    // QUERY is logged as the route, so five of the six pairs remain. The check is fatal because
    // the loop indexes all five.
    ASSERT_EQ(entry.fields.size(), 5u);
    const std::pair<const char*, const char*> expected[] = {
        {"tildes", "~~~"}, {"questions", "???"}, {"two", "ab"}, {"none", ""}, {"accent", "ñandú"}};
    // Fields are matched by position, so this also holds the log to the order of the body. The
    // empty "none" must count as valid, as empty text is good Base64.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(entry.fields[i].name, expected[i].first);
        EXPECT_EQ(entry.fields[i].value, expected[i].second) << expected[i].first;
        EXPECT_TRUE(entry.fields[i].valid);
    }
}

// One bad value does not make the whole request fail at the wire. The route still runs and answers
// in its own style, here code 0, the same reply that a wrong password gets.
TEST_F(BackendRawBody, GarbledBase64IsMarkedAndTheRouteSeesNoValue) {
    // "+" decoded to a blank by a client that form-encodes twice: no longer Base64.
    auto garbled = postJson("index.php", "QUERY=Login/IniciarSesion&CorreoElect=fn5 &Clave=YQ&codigoDispositivo=YQ==&tipo_rol=Mg==");
    EXPECT_EQ(garbled["code"], 0);
    const auto& entry = lastLogged(*server);
    ASSERT_EQ(entry.fields.size(), 4u);
    EXPECT_FALSE(entry.fields[0].valid);
    // The log keeps the raw text of a value that failed to decode, so the blank that spoiled it
    // stays visible.
    EXPECT_EQ(entry.fields[0].value, "fn5 ");
    // Validity is kept per field: "YQ==" at index 2 is good even though the fields at 0 and 1 are
    // not. Index 1, "YQ", lacks its padding.
    EXPECT_TRUE(entry.fields[2].valid);
}

TEST_F(BackendRawBody, OlderScriptsAndTheHoursRouteTakePercentEncodedValues) {
    auto signOut = postRaw("ingresarDatos.php",
                           "QUERY=INSERT_SESION&fecha_ingreso=00-00-0000&hora_ingreso=00%3A00%3A00&codigo_administrador=201"
                           "&fecha_final=5-3-2024&hora_final=9%3A5%3A7&imei=equipo+de+prueba&funcionalidad=4&zona_horario=GMT-5");
    ASSERT_TRUE(signOut);
    EXPECT_TRUE(obrix_test::isJson(signOut->body)) << signOut->body;
    const auto& entry = lastLogged(*server);
    EXPECT_EQ(entry.encoding, "form");
    // Eight fields without QUERY, numbered from 0 in body order: hora_ingreso is 1, hora_final is
    // 4 and imei is 5.
    ASSERT_EQ(entry.fields.size(), 8u);
    EXPECT_EQ(entry.fields[1].value, "00:00:00");
    // Decoding only undoes the escapes. "9%3A5%3A7" becomes "9:5:7" and is not padded to two
    // digits.
    EXPECT_EQ(entry.fields[4].value, "9:5:7");
    EXPECT_EQ(entry.fields[5].value, "equipo de prueba");

    // This route lives on index.php but is read as form text. As Base64 its "201" would be
    // refused, since three characters are not a multiple of four.
    auto hours = postJson("index.php", "QUERY=ConsultarHistorialServiciosPersona&codigo_rol=201");
    EXPECT_EQ(hours["coin"], 3);
    // This call also changes what the earlier entry shows, as both refer to the same static
    // object. The checks on the first request must stay above it.
    EXPECT_EQ(lastLogged(*server).encoding, "form");
}

TEST(RequestBody, AnOlderScriptsPasswordIsBase64BesideFormEncodedValues) {
    // "ñ~~?ñ" in Base64 holds all three of "+", "/" and "=": none may be read as form-encoding.
    const std::string password = motor::codec::base64Encode("ñ~~?ñ");
    // Fixes the premise of the test. If the password's encoding lost its "+", "/" or "=", the
    // checks below would pass without proving anything.
    ASSERT_EQ(password, "w7F+fj/DsQ==");
    // The last argument names the fields that are Base64 although the rest of the body is form
    // text. Read as form text, the "+" in "w7F+fj/DsQ==" would turn into a blank and the password
    // would be lost.
    const auto fields = obrix::backend::wire::decodeFields(
        splitBody("QUERY=UPDATE_DATOS&correo=ana%2B1%40correo.example&contrasena=" + password + "&hora=9:5:3"),
        obrix::backend::wire::ValueEncoding::Form, {"contrasena"});
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].value, "ana+1@correo.example");
    EXPECT_EQ(fields[1].value, "ñ~~?ñ");
    EXPECT_TRUE(fields[1].valid);
    EXPECT_EQ(fields[2].value, "9:5:3");
    // The server's older routes that carry a password declare it so.
    obrix::backend::routing::RouteRegistry registry;
    // The registry is filled without starting a server, so the declarations are checked directly
    // and not through a reply.
    obrix::backend::routes::registerAllRoutes(registry);
    using namespace obrix::backend::routing::scripts;
    // The same route name could stand on several scripts, so a lookup needs both the script and
    // the route.
    for (const auto& [script, route] : {std::pair{kUpdateDatos, "UPDATE_DATOS"}, std::pair{kSelectPersonas, "UPDATE_CONTRASENA"},
                                        std::pair{kIngresarDatos, "INSERT_CLAVE"}}) {
        const auto* entry = registry.find(script, route);
        ASSERT_NE(entry, nullptr) << route;
        // The list must be exactly this one name. An extra field listed here would have its
        // form-encoded value read as Base64.
        EXPECT_EQ(entry->base64Fields, std::vector<std::string>{"contrasena"}) << route;
    }
}

TEST_F(BackendRawBody, AnOlderScriptTakesItsBase64PasswordAndLogsItMasked) {
    auto reply = postRaw("updatedatos.php", "QUERY=UPDATE_DATOS&correo=ana%2B1%40correo.example&respuesta_desplegable=1"
                                            "&numero_documento=52123456&contrasena=w7F+fj/DsQ==&codigo_persona=101");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(obrix_test::isJson(reply->body)) << reply->body;
    const auto& entry = lastLogged(*server);
    ASSERT_EQ(entry.fields.size(), 5u);
    EXPECT_EQ(entry.fields[0].value, "ana+1@correo.example");
    // The log hides the password, so its value cannot show whether decoding worked. The valid mark
    // on the next line is what proves that the "+" and "/" came through.
    EXPECT_EQ(entry.fields[3].value, "***");
    EXPECT_TRUE(entry.fields[3].valid);
}

// An unknown route is told apart from a refused request by its status. It gets 404, while an older
// route that refuses its fields answers 200 with a text that is not JSON.
TEST_F(BackendRawBody, ARouteOnTheWrongScriptOrWithoutQueryIsUnknown) {
    struct Case {
        const char* script;
        const char* body;
    };
    // The first two bodies name routes that exist, each sent to the other's script, so a lookup by
    // route name alone would wrongly accept them.
    const Case cases[] = {
        {"index.php", "QUERY=INSERT_SESION&codigo_administrador=201"},         // belongs to ingresarDatos.php
        {"ingresarDatos.php", "QUERY=Version/ValidarVersion"},                  // belongs to index.php
        {"index.php", "CorreoElect=YQ=="},                                      // no QUERY at all
        {"index.php", "QUERY=Login/NoExiste"},
        {"noexiste.php", "QUERY=Version/ValidarVersion"},
    };
    for (const auto& c : cases) {
        auto result = postRaw(c.script, c.body);
        ASSERT_TRUE(result) << c.body;
        EXPECT_EQ(result->status, 404) << c.script << " " << c.body;
        EXPECT_FALSE(obrix_test::isJson(result->body)) << c.body;
    }
}

}  // namespace
