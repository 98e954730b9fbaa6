// The notifications list: rows from the home's last reply in its order, the 100-byte cut on a
// character boundary, the full text behind each arrow, the seen count stored only when the home
// knows the server's count, and the way back to the home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vista/pantalla.h"
#include "filesqlite/filesqlite.h"
#include "motor/automation/driver.h"
#include "notificaciones.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/escena.h"
#include "texto_utf8.h"

namespace {

using motor::Json;
namespace automation = motor::automation;

// The limit counts bytes, while ñ takes two, € three and the emoji four. A character that does not
// fit whole is left out whole, so the result can be shorter than the limit but never ends in half
// a character.
TEST(CorteUtf8, TheCutStaysInBytesAndBacksOffToACharacterBoundary) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::size_t limite;
        std::string corte;
    };
    const std::string a99(99, 'a');
    const std::string a98(98, 'a');
    const std::string a97(97, 'a');
    // In the straddling cases the number tells how many bytes of the character lie inside the
    // limit: 99 letters leave room for one byte of €, 98 for two, and both drop it. With "ññññ"
    // and a limit of 3, the third byte opens the second ñ, so the cut goes back to 2 bytes.
    const std::vector<Caso> casos = {
        {"ascii under", "hola", 100, "hola"},
        {"ascii exactly", std::string(100, 'x'), 100, std::string(100, 'x')},
        {"ascii over", std::string(101, 'x'), 100, std::string(100, 'x')},
        {"two bytes straddle", a99 + "ñb", 100, a99},
        {"two bytes fit", a98 + "ñb", 100, a98 + "ñ"},
        {"three bytes straddle at 1", a99 + "€", 100, a99},
        {"three bytes straddle at 2", a98 + "€", 100, a98},
        {"three bytes fit", a97 + "€b", 100, a97 + "€"},
        {"four bytes straddle", a97 + "😀", 100, a97},
        {"four bytes fit", std::string(96, 'a') + "😀b", 100, std::string(96, 'a') + "😀"},
        {"only multi-byte", "ññññ", 3, "ñ"},
        {"limit zero", "abc", 0, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(texto_utf8::cortarEnBytes(c.texto, c.limite), c.corte) << c.nombre;
}

// The dots come on top of the cut, so a row can hold up to 103 bytes. They depend on the full text
// being over 100 bytes, not on how much the cut took away.
TEST(CorteUtf8, ARowShowsTheWholeTextUpToAHundredBytesElseItsCutAndThreeDots) {
    EXPECT_EQ(notificaciones::textoDeFila(std::string(100, 'x')), std::string(100, 'x'));
    EXPECT_EQ(notificaciones::textoDeFila(std::string(101, 'x')), std::string(100, 'x') + "...");
    EXPECT_EQ(notificaciones::textoDeFila(std::string(99, 'a') + "ñ"), std::string(99, 'a') + "...")
        << "101 bytes: the ñ straddles the limit and goes whole";
    EXPECT_EQ(notificaciones::textoDeFila(std::string(98, 'a') + "ñ"), std::string(98, 'a') + "ñ") << "exactly 100";
}

// Builds a reply in the server's shape: one array per column, where the same index in each belongs
// to one notification, and tam as the count. Dates and times get their zero by hand, so it gives
// well-formed dates for up to nine texts.
Json respuesta(const std::vector<std::string>& textos) {
    Json r = {{"tam", textos.size()}, {"C_NOTIFIC", Json::array()}, {"I_COD_NOTIFIC", Json::array()},
              {"D_FEC_NOTIF", Json::array()}, {"D_HOR_NOTIF", Json::array()}};
    for (std::size_t i = 0; i < textos.size(); ++i) {
        r["C_NOTIFIC"].push_back(textos[i]);
        r["I_COD_NOTIFIC"].push_back(500 + i);
        r["D_FEC_NOTIF"].push_back("2026-03-0" + std::to_string(i + 1));
        r["D_HOR_NOTIF"].push_back("10:0" + std::to_string(i));
    }
    return r;
}

// The list takes its input from two shared values of the home, the last reply and its count. Both
// are reset before each test, so a test starts as if no reply had come.
class ListaNotificaciones : public obrix_test::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        menu_trab_prin::codigo_persona = "101";
        menu_trab_prin::notificaciones_cargadas = nullptr;
        menu_trab_prin::cantidad_not = 0;
    }
    void TearDown() override {
        pantalla::cerrarTodas();
        menu_trab_prin::notificaciones_cargadas = nullptr;
        HomeTest::TearDown();
    }
    // Leaves the two values as the home does after a reply. It needs an object whose tam is a
    // number or absent; a tam holding text does not convert, so the table test below sets them by
    // hand.
    static void delHogar(const Json& r) {
        menu_trab_prin::notificaciones_cargadas = r;
        menu_trab_prin::cantidad_not = r.value("tam", 0);
    }
    // The first stored row as "person:count", or nothing when the table is empty, which keeps "no
    // row" apart from a count of 0.
    static std::optional<std::string> vistas() {
        const auto filas = filesqlite::Ver_Datos_Notificacion();
        if (filas.empty()) return std::nullopt;
        return filas.front()["CODIGO_PERSONA"] + ":" + filas.front()["CANTIDAD_NOTIFICACIONES"];
    }
};

TEST_F(ListaNotificaciones, RowsFollowTheReplyAndTheSeenCountBecomesTheServersCount) {
    // The stored count starts away from the reply's 5, so "101:5" below can only come from opening
    // the list.
    filesqlite::Insertar_valores_notificacion("101", "2");
    const std::string largo = std::string(99, 'a') + "ñ";  // 101 bytes
    delHogar(respuesta({"Primera", "Segunda", largo, "Cuarta", "Quinta"}));
    notificaciones::main();
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
    EXPECT_EQ(notificaciones::filas(), 5);
    EXPECT_EQ(vistas(), "101:5");
    motor::Object grupo = obrix_test::porId(motor::display::stage(), "notificaciones");
    ASSERT_TRUE(grupo.alive());
    // Rows are numbered from 1 in their ids and stand 150 apart from 80 down: the third is at 380.
    for (int n = 1; n <= 5; ++n) {
        const motor::Object fila = obrix_test::porId(grupo, "fondo_notificacion_" + std::to_string(n));
        ASSERT_TRUE(fila.alive()) << n;
        EXPECT_NEAR(fila.y(), 80 + 150 * (n - 1), 1e-6) << "row " << n << " in the list's content";
    }
    // The third notification has index 2 in the columns, which gives the 3rd of March and minute
    // 02; the row joins date and time with a space.
    EXPECT_EQ(obrix_test::textos(grupo, "2026-03-03 10:02").size(), 1u);
    EXPECT_EQ(obrix_test::textos(grupo, std::string(99, 'a') + "...").size(), 1u);
    // The arrow shows all of it.
    ASSERT_TRUE(automation::tap(automation::byId("ver_notificacion_3")));
    ASSERT_EQ(motor::native::pendingAlerts().size(), 1u);
    EXPECT_EQ(motor::native::pendingAlerts()[0].message, largo);
    EXPECT_EQ(motor::native::pendingAlerts()[0].buttons, std::vector<std::string>{"Aceptar"});
}

// A null reply means the server's count is unknown, and the stored 2 stays. Once there is a reply,
// even one with no usable tam, the count is taken as 0 and stored.
TEST_F(ListaNotificaciones, WithoutAUsableReplyTheAlertAnEmptyListAndTheSeenCountAsItWas) {
    struct Caso {
        const char* nombre;
        Json reply;
        std::optional<std::string> vistasDespues;
    };
    // The case without tam still carries one text, and it gets no row: the count decides, not the
    // column alone.
    const std::vector<Caso> casos = {
        {"no reply yet", nullptr, "101:2"},
        {"tam 0", Json{{"tam", 0}}, "101:0"},
        {"tam absent", Json{{"C_NOTIFIC", Json::array({"x"})}}, "101:0"},
        {"tam not a number", Json{{"tam", "muchas"}}, "101:0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each round expects exactly one alert, so the one from the round before has to go first.
        obrix_test::cerrarAlertas();
        // Puts the count back to 2, since the earlier rounds leave it at 0 and would hide a
        // missing write.
        filesqlite::Insertar_valores_notificacion("101", "2");
        if (c.reply.is_null()) {
            menu_trab_prin::notificaciones_cargadas = nullptr;
        } else {
            menu_trab_prin::notificaciones_cargadas = c.reply;
            // The checks must keep this order: reading a key that a const object lacks is
            // undefined, and get<int> throws on text.
            menu_trab_prin::cantidad_not = c.reply.is_object() && c.reply.contains("tam") && c.reply["tam"].is_number()
                                               ? c.reply["tam"].get<int>()
                                               : 0;
        }
        notificaciones::main();
        ASSERT_EQ(motor::native::pendingAlerts().size(), 1u);
        EXPECT_EQ(motor::native::pendingAlerts()[0].message, "No tienes ninguna notificación");
        EXPECT_EQ(motor::native::pendingAlerts()[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(notificaciones::filas(), 0);
        EXPECT_EQ(vistas(), c.vistasDespues);
    }
}

TEST_F(ListaNotificaciones, ColumnsShorterThanTheCountGiveOnlyTheRowsTheyHold) {
    Json r = respuesta({"Una", "Dos"});
    // The count promises four rows and the columns hold two. The list stops at the shorter of
    // them, and since it is not empty no alert appears.
    r["tam"] = 4;
    delHogar(r);
    notificaciones::main();
    EXPECT_EQ(notificaciones::filas(), 2);
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
}

TEST_F(ListaNotificaciones, TheBackArrowDrawsTheHome) {
    // The home asks for its data when it is drawn again, so its answer is set before the arrow is
    // tapped.
    responder(obrix_test::registroCompleto());
    delHogar(respuesta({"Una"}));
    // Set to the list's own name, so that the value checked at the end must have been written on
    // the way back.
    menu_trab_prin::pantalla = "notificaciones";
    notificaciones::main();
    ASSERT_TRUE(automation::tap(automation::byId("regresar")));
    // Lets the work queued by the tap run before the home is checked.
    motor::clock::advance(0);
    EXPECT_EQ(notificaciones::filas(), 0);
    EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
}

}  // namespace
