// The side menu as the worker uses it over the home: the menu button, the slide-in and the exit,
// the six entries with and without a connection, a drag on an entry, the logo, sign-out against
// scripted replies and against the demo back end, and the two bars other screens draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Pantallas/Persona/fichaInicioLogin.h"
#include "backend/admin/request_log.h"
#include "Vista/icono_carga.h"
#include "busqueda_parametros.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "ingresar_trabajador.h"
#include "limites.h"
#include "menu_trab/menu_trab.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/controles.h"
#include "motor/automation/driver.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/net/fake_transport.h"
#include "motor/render/screenshot.h"
#include "motor/touch/input_hold.h"
#include "motor/scene/display.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/automation.h"
#include "motor/widgets/scroll_view.h"
#include "Vista/pantalla.h"
#include "pantalla_provisional.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"
#include "turnos/turnos.h"

namespace {

using motor::clock::advance;
using motor::net::FakeAnswer;
namespace automation = motor::automation;

constexpr const char* kCorreo = "valentina.gomez@correo.example";
constexpr const char* kSinConexion = "No se ha podido realizar la acción, revisa tu conexión a internet";
// The profile entry opens the real hub, which refreshes the worker's areas as it opens.
bool perfilAbierto() { return pantalla::abierta("fichaPerfil"); }

using obrix_test::alertas;
using obrix_test::Alerta;
using obrix_test::cerrarAlertas;
using obrix_test::objeto;

class Menu : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        reiniciar("phone");
    }
    void reiniciar(const std::string& perfil) {
        AppTest::reiniciar(perfil);
        menu_trab_prin::codigo_rol_persona = "201";
    }
    // The home as far as the menu sees it: a screen group holding the enabled menu button.
    void dibujarInicio() {
        menu_trab_prin::pantalla = "menu_trab_prin";
        inicio = motor::display::newGroup();
        boton = menu_trab::crearmenu("menu_trab_prin");
        inicio.insert(boton.object());
        boton.setEnabled(true);
    }
    void abrir() {
        dibujarInicio();
        tocar("btn_puntos");
        advance(600);
        ASSERT_TRUE(menu_trab::isOpen);
    }
    static void tocar(const std::string& id) { ASSERT_TRUE(obrix_test::tocarId(id)); }

    motor::Object inicio;
    motor::widgets::ImageButton boton;
};

// The scripted server; probes answer reachable unless a case says otherwise.
class MenuGuionado : public Menu {
protected:
    motor::net::FakeTransport fake;
};

TEST_F(MenuGuionado, EachEntryDoesWhatItSaysWithAndWithoutAConnection) {
    struct Caso {
        const char* id;
        bool alcanzable;
        const char* pantalla;     // stand-in shown afterwards; "" when the home stays
        const char* marca;        // the home's current-screen mark afterwards
        std::optional<Alerta> alerta;
        bool menuAbierto;
        size_t sondeos;
    };
    const std::vector<Caso> casos = {
        {"btn_perfil", false, "Perfil", "fichaPerfil",
         Alerta{"", "No se ha podido realizar la búsqueda, revisa tu conexión a internet", "OK"}, false, 1},
        {"btn_notificaciones", true, "", "turnos", std::nullopt, false, 2},
        {"btn_notificaciones", false, "", "menu_trab_prin", Alerta{"", kSinConexion, "OK"}, true, 1},
        {"btn_billetera", true, "", "fichaHistorial", std::nullopt, false, 1},
        {"btn_ofertas", true, "", "menu_trab_prin", Alerta{"", "En construcción", "OK"}, false, 1},
        {"btn_ofertas", false, "", "menu_trab_prin", Alerta{"", kSinConexion, "OK"}, true, 1},
        {"btn_cerrarsesion", false, "", "menu_trab_prin", Alerta{"", kSinConexion, "OK"}, true, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.id) + (c.alcanzable ? " online" : " offline"));
        reiniciar("phone");
        filesqlite::Insertar_Valores_Login(kCorreo, "Valentina2024");
        fake.setReachable(c.alcanzable);
        fake.clearRecord();
        abrir();
        tocar(c.id);
        advance(600);
        EXPECT_EQ(fake.probes().size(), c.sondeos);
        // The shift list and the history ask the server as they open (their own probe); nothing
        // else is sent.
        const bool lista = std::string(c.marca) == "turnos" || std::string(c.marca) == "fichaHistorial";
        EXPECT_EQ(turnos::visible(), std::string(c.marca) == "turnos");
        EXPECT_EQ(pantalla::abierta("fichaHistorial"), std::string(c.marca) == "fichaHistorial");
        EXPECT_EQ(fake.requests().size(), lista ? 1u : 0u);
        if (lista) pantalla::cerrarTodas();
        EXPECT_EQ(alertas(), c.alerta ? std::vector<Alerta>{*c.alerta} : std::vector<Alerta>{});
        EXPECT_EQ(menu_trab::isOpen, c.menuAbierto);
        EXPECT_EQ(pantalla::abierta("menu_trab"), c.menuAbierto);
        EXPECT_EQ(menu_trab_prin::pantalla, c.marca);
        const bool esPerfil = std::string(c.pantalla) == "Perfil";
        EXPECT_EQ(pantalla::abierta("pantalla_provisional"), *c.pantalla != '\0' && !esPerfil);
        if (esPerfil) {
            EXPECT_TRUE(perfilAbierto());
        } else if (*c.pantalla) {
            EXPECT_EQ(pantalla_provisional::nombreActual(), c.pantalla);
        }
        if (!c.menuAbierto && !*c.pantalla && !lista) {
            // Closed as the close area closes it: the button back, shown and enabled.
            EXPECT_TRUE(boton.object().isVisible());
            EXPECT_TRUE(boton.enabled());
        }
        EXPECT_EQ(filesqlite::Ver_Datos_Login().size(), 1u);  // no sign-out without a connection
    }
}

TEST_F(MenuGuionado, TheStandInsLeadBackToTheHome) {
    for (const char* id : {"btn_perfil"}) {
        SCOPED_TRACE(id);
        reiniciar("phone");
        abrir();
        tocar(id);
        ASSERT_TRUE(pantalla::abierta("pantalla_provisional") || perfilAbierto());
        advance(10);      // the hub's refresh: its probe holds the touches until it answers
        cerrarAlertas();  // and its reply may have said something against the empty script
        tocar("volver");
        EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
        cerrarAlertas();  // whatever the home's own requests said against the empty script
    }
}

TEST_F(MenuGuionado, TalkToUsOpensTheContactLinkOnlyWhenTheDeviceCan) {
    struct Caso {
        const char* enlace;
        std::optional<bool> puedeAbrir;
        bool abierto;
    };
    for (const auto& c : {Caso{"https://obrix.example/contacto", true, true},
                          Caso{"https://obrix.example/contacto", false, false},
                          Caso{"", std::nullopt, false}}) {
        SCOPED_TRACE(c.enlace);
        reiniciar("phone");
        menu_trab_prin::LinkContactanos = c.enlace;
        motor::device::setCanOpenAnswer(c.puedeAbrir);
        fake.clearRecord();
        abrir();
        tocar("btn_hablar");
        advance(600);
        EXPECT_EQ(motor::device::openedURLs(), c.abierto ? std::vector<std::string>{c.enlace} : std::vector<std::string>{});
        EXPECT_TRUE(menu_trab::isOpen);  // the menu stays
        EXPECT_TRUE(fake.probes().empty());
        EXPECT_TRUE(alertas().empty());
    }
}

TEST_F(MenuGuionado, SlidesInAndOutAndTheMenuGoesWhenTheVeilHasFaded) {
    struct Perfil {
        const char* nombre;
        double arriba;  // the entries' list: its top edge and its height
        double alto;
    };
    // On "wide" the visible top edge counts once, and the list ends at the visible bottom edge so
    // that the sign-out scrolls into view.
    for (const Perfil p : {Perfil{"phone", 145, 924}, Perfil{"tablet", 145, 924}, Perfil{"wide", 209, 751}}) {
        const char* perfil = p.nombre;
        SCOPED_TRACE(perfil);
        reiniciar(perfil);
        const double L = limites::left(), T = limites::top();
        dibujarInicio();
        EXPECT_DOUBLE_EQ(boton.object().x(), L + 50);
        EXPECT_DOUBLE_EQ(boton.object().y(), T + 80 - 50);
        EXPECT_DOUBLE_EQ(boton.object().xScale(), 0.5);
        tocar("btn_puntos");
        EXPECT_TRUE(menu_trab::isOpen);
        EXPECT_FALSE(boton.object().isVisible());
        EXPECT_FALSE(boton.enabled());
        advance(600);

        // Resting places of the open menu.
        const motor::Object logo = objeto("menu_logo");
        EXPECT_DOUBLE_EQ(logo.x(), L + 235);
        EXPECT_DOUBLE_EQ(logo.y(), T + 100);
        EXPECT_DOUBLE_EQ(logo.xScale(), 0.75);
        const motor::Object cierre = objeto("btn_cerrar_");
        EXPECT_DOUBLE_EQ(cierre.rotation(), 0);
        EXPECT_DOUBLE_EQ(cierre.alpha(), 1);
        auto entradas = motor::widgets::ScrollView::find(menu_trab::idScrollMenu);
        ASSERT_TRUE(entradas.alive());
        EXPECT_DOUBLE_EQ(entradas.width(), 444);
        const auto vista = entradas.object().contentBounds();
        EXPECT_NEAR(vista.xMin, L, 0.01);
        const double arriba = p.arriba;
        EXPECT_NEAR(vista.yMin, arriba, 0.01);
        EXPECT_DOUBLE_EQ(entradas.height(), p.alto);
        struct Fila {
            const char* id;
            double escala;
            double y;
        };
        for (const auto& f : {Fila{"btn_perfil", 1.4, 92}, Fila{"btn_notificaciones", 1.4, 176},
                              Fila{"btn_billetera", 1.4, 260}, Fila{"btn_ofertas", 1.4, 344},
                              Fila{"btn_hablar", 1.3, 520}, Fila{"btn_cerrarsesion", 1.3, 824}}) {
            SCOPED_TRACE(f.id);
            auto a = automation::find({.id = f.id, .text = "", .exact = true, .anywhere = true});
            ASSERT_TRUE(a.has_value());
            const auto b = a->object.contentBounds();
            EXPECT_NEAR(b.xMin, L, 0.01);
            EXPECT_NEAR(b.height(), 84 * f.escala, 0.01);
            EXPECT_NEAR((b.yMin + b.yMax) / 2, arriba + f.y, 0.01);
            EXPECT_NEAR(a->object.alpha(), 0.009, 1e-9);
        }

        // The exit: logo and panel out by 350 ms, the menu removed when the veil's 550 ms end.
        tocar("btn_cerrar_");
        EXPECT_FALSE(menu_trab::isOpen);
        EXPECT_TRUE(boton.object().isVisible());
        EXPECT_TRUE(boton.enabled());
        // (Transitions are sampled on the 60 Hz frame tick: an end is seen within one frame.)
        advance(367);
        EXPECT_DOUBLE_EQ(logo.x(), L - 700);
        EXPECT_DOUBLE_EQ(cierre.rotation(), 180);
        EXPECT_DOUBLE_EQ(cierre.alpha(), 0);
        EXPECT_TRUE(pantalla::abierta("menu_trab"));
        advance(170);
        EXPECT_TRUE(pantalla::abierta("menu_trab"));
        advance(30);
        EXPECT_FALSE(pantalla::abierta("menu_trab"));
        EXPECT_FALSE(motor::widgets::ScrollView::find(menu_trab::idScrollMenu).alive());
    }
}

TEST_F(MenuGuionado, OpeningAgainWhileTheExitRunsKeepsTheNewMenu) {
    abrir();
    tocar("btn_cerrar_");
    advance(400);  // the veil still fades; the home beneath takes touches again
    tocar("btn_puntos");
    ASSERT_TRUE(menu_trab::isOpen);
    advance(1000);
    EXPECT_TRUE(pantalla::abierta("menu_trab"));
    EXPECT_TRUE(menu_trab::isOpen);
    tocar("btn_perfil");
    EXPECT_TRUE(perfilAbierto());
}

TEST_F(MenuGuionado, ADragBeyondTenUnitsOnAnEntryScrollsInsteadOfFiring) {
    struct Caso {
        double dy;
        bool dispara;
    };
    for (const auto c : {Caso{-8, true}, Caso{-60, false}, Caso{12, false}}) {
        SCOPED_TRACE(c.dy);
        reiniciar("wide");  // a short screen, where the entries overflow their view
        abrir();
        auto perfil = automation::find(automation::byId("btn_perfil"));
        ASSERT_TRUE(perfil.has_value());
        const double x = perfil->center.x, y = perfil->center.y;
        motor::touch::drag(x, y, x, y + c.dy, 6);
        advance(600);
        EXPECT_EQ(perfilAbierto(), c.dispara);
        EXPECT_EQ(menu_trab::isOpen, !c.dispara);
        if (!c.dispara && c.dy < 0) {
            EXPECT_LT(motor::widgets::ScrollView::find(menu_trab::idScrollMenu).contentPosition(), 0);
        }
    }
}

TEST_F(MenuGuionado, TheLogoClosesTheMenuAndDrawsTheHomeAgain) {
    abrir();
    menu_trab_prin::pantalla = "otra";
    tocar("menu_logo");
    EXPECT_FALSE(pantalla::abierta("menu_trab"));
    EXPECT_FALSE(menu_trab::isOpen);
    EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
}

TEST_F(MenuGuionado, BarsSpanTheVisibleWidthOnTheirEdges) {
    for (const char* perfil : {"phone", "tablet", "wide"}) {
        SCOPED_TRACE(perfil);
        reiniciar(perfil);
        const double ancho = limites::right() - limites::left();
        auto arriba = menu_trab::crearNavbar("Activar emergencia");
        ASSERT_EQ(arriba.numChildren(), 2);
        const auto barra = arriba.child(0).contentBounds();
        EXPECT_NEAR(barra.width(), 1.2 * ancho, 0.01);
        EXPECT_NEAR(barra.height(), 1.2 * 90, 0.01);
        EXPECT_NEAR((barra.yMin + barra.yMax) / 2, limites::top() + 45, 0.01);
        EXPECT_NEAR((barra.xMin + barra.xMax) / 2, 384, 0.01);
        const motor::Object titulo = arriba.child(1);
        EXPECT_EQ(titulo.text(), "Activar emergencia");
        EXPECT_DOUBLE_EQ(titulo.fontSize(), 33);
        EXPECT_EQ(titulo.fill(), (motor::Color{1, 1, 1, 1}));
        EXPECT_DOUBLE_EQ(titulo.x(), 384);
        EXPECT_DOUBLE_EQ(titulo.y(), limites::top() + 45);

        auto abajo = menu_trab::crearNavbar_inferior();
        const auto inferior = abajo.contentBounds();
        EXPECT_NEAR(inferior.width(), 1.2 * ancho, 0.01);
        EXPECT_NEAR(inferior.height(), 1.2 * 105, 0.01);
        EXPECT_NEAR((inferior.yMin + inferior.yMax) / 2, limites::bottom() - 52.5, 0.01);
    }
}

// Sign-out against scripted replies. The reply comes 100 ms after the record so that what
// happens at once can be told from what waits for the reply.
TEST_F(MenuGuionado, SignOutClearsAtOnceAndFollowsTheReply) {
    struct Caso {
        const char* nombre;
        std::vector<bool> sondeos;            // the entry's check, then the record's own probe
        std::optional<FakeAnswer> respuesta;  // none: nothing may be sent
        bool saleDelInicio = false;           // the worker leaves for the profile meanwhile
        bool bienvenida;
        std::optional<Alerta> alerta;
        bool filaPersonaQueda;
    };
    const std::vector<Caso> casos = {
        {"json", {true, true}, FakeAnswer::json(R"({"resultado":"ok"})").after(100), false, true, std::nullopt, false},
        {"no json", {true, true}, FakeAnswer::text("Error: no existe").after(100), false, false, std::nullopt, true},
        {"transporte", {true, true}, FakeAnswer::transportError().after(100), false, false,
         Alerta{"Obrix", "Algo ha sucedido, intentalo nuevamente.", "OK"}, true},
        {"sin conexion al enviar", {true, false}, std::nullopt, false, false, std::nullopt, true},
        // Whatever screen the worker went on to goes too: nothing of theirs stays on screen.
        {"json tras salir", {true, true}, FakeAnswer::json("{}").after(100), true, true, std::nullopt, false},
        {"no json tras salir", {true, true}, FakeAnswer::text("Error").after(100), true, false, std::nullopt, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar("phone");
        filesqlite::Insertar_Valores_Login(kCorreo, "Valentina2024");
        filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "101", .CODIGO_ROL = "201", .PRIMER_NOMBRE = "Valentina"});
        filesqlite::Insertar_valores_notificacion("101", "5");
        filesqlite::Insertar_Valores_Disponibilidad("101", "Activo", "9", "4");
        filesqlite::Insertar_valores_documento("101", "Subio");
        filesqlite::Insertar_Valores_Servicio("7001", "En curso", "tok");
        filesqlite::Insertar_Valores_estado("7001", "Pendiente", "10-3-2026");
        filesqlite::Insertar_DatosServicio({.CODIGO_SERVICIO = "9001", .NOMBRE_NEGOCIO = "Café L'Aurora"});
        filesqlite::Insertar_TareasServicio("9001", "Montar mesas");
        filesqlite::insertarAreas("3", "Cocina", "2");
        filesqlite::Insertar_Idiomas("1", "Español", "texto");
        for (bool s : c.sondeos) fake.answerProbeOnce(s);
        if (c.respuesta) fake.answer("INSERT_SESION", *c.respuesta);
        fake.clearRecord();
        abrir();

        tocar("btn_cerrarsesion");
        advance(0);
        // At once, before any reply.
        EXPECT_EQ(fake.probes().size(), 2u);
        EXPECT_FALSE(icono::cargaVisible());
        EXPECT_EQ(menu_trab::salida, 1);
        EXPECT_EQ(ingresar_trabajador::ingreso, 1);
        EXPECT_EQ(menu_trab_prin::numero_ingreso, 1);
        EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty());
        EXPECT_FALSE(motor::secure::get(kCorreo).has_value());
        EXPECT_TRUE(filesqlite::Ver_Datos_Notificacion().empty());
        EXPECT_TRUE(filesqlite::Ver_Datos_disponibilidad().empty());
        EXPECT_TRUE(filesqlite::Ver_Datos_Documento().empty());
        EXPECT_TRUE(filesqlite::Ver_Datos_Servicio().empty());
        EXPECT_TRUE(filesqlite::Ver_Datos_Estado().empty());
        EXPECT_TRUE(filesqlite::Ver_DatosServicio().empty());
        EXPECT_TRUE(filesqlite::Ver_TareasServicio().empty());
        EXPECT_EQ(filesqlite::Ver_Datos_Persona().size(), 1u);
        EXPECT_EQ(filesqlite::Ver_AreasPersona().size(), 1u);  // lookup lists stay
        EXPECT_EQ(filesqlite::ver_idiomas().size(), 1u);
        EXPECT_TRUE(menu_trab::isOpen);

        if (c.respuesta) {
            ASSERT_EQ(fake.requests().size(), 1u);
            const auto& r = fake.requests()[0];
            EXPECT_TRUE(r.url.ends_with("/ingresarDatos.php")) << r.url;
            EXPECT_EQ(r.body, "QUERY=INSERT_SESION&fecha_ingreso=00-00-0000&hora_ingreso=00:00:00"
                              "&codigo_administrador=201&fecha_final=10-3-2026&hora_final=9:30:0&imei=" +
                                  motor::device::deviceId() + "&funcionalidad=4&zona_horario=GMT-5");
        } else {
            EXPECT_TRUE(fake.requests().empty());
        }
        if (c.saleDelInicio) tocar("btn_perfil");
        advance(100);
        EXPECT_EQ(pantalla::abierta("fichaInicio"), c.bienvenida);
        EXPECT_EQ(pantalla::abierta("menu_trab"), !c.bienvenida && !c.saleDelInicio);
        EXPECT_EQ(filesqlite::Ver_Datos_Persona().size(), c.filaPersonaQueda ? 1u : 0u);
        EXPECT_EQ(alertas(), c.alerta ? std::vector<Alerta>{*c.alerta} : std::vector<Alerta>{});
        if (c.saleDelInicio) {
            EXPECT_EQ(perfilAbierto(), !c.bienvenida);
        }
        if (c.bienvenida) {
            EXPECT_NE(menu_trab_prin::pantalla, "menu_trab_prin");
            EXPECT_EQ(pantalla::actual(), "fichaInicio");
            EXPECT_FALSE(pantalla::abierta("menu_trab_prin"));
            EXPECT_FALSE(pantalla::abierta("pantalla_provisional"));
        }
    }
}

TEST_F(MenuGuionado, ScreenshotsOfTheOpenMenu) {
    const std::string dir = std::string(OBRIX_TEST_OUTPUT_DIR) + "/menu";
    std::filesystem::create_directories(dir);
    for (const char* perfil : {"phone", "tablet"}) {
        reiniciar(perfil);
        menu_trab::crearNavbar_inferior();
        abrir();
        ASSERT_TRUE(motor::render::saveScreenshot(dir + "/menu_abierto_" + perfil + ".png"));
    }
}

// Against the real demo back end and the real home: the record is kept, the home goes and the
// welcome screen opens, and the next start finds no login and shows the sign-in screen.
TEST_F(Menu, SignOutFromTheHomeAgainstTheDemoBackEndEndsTheKeptSignIn) {
    obrix_test::DemoBackend backend;
    filesqlite::Insertar_Valores_Login(kCorreo, "Valentina2024");
    menu_trab::salida = 1;
    menu_trab_prin::codigo_persona = "101";
    menu_trab_prin::main();
    // The menu button is enabled once the worker's record is drawn.
    ASSERT_TRUE(obrix_test::waitFor([] { return menu_trab_prin::controles().btn_menu.enabled(); }));
    EXPECT_EQ(menu_trab_prin::codigo_rol_persona, "201");
    // The home's counters follow the record; touches wait while their probes are out.
    ASSERT_TRUE(obrix_test::waitFor([&] {
        for (const auto& e : backend.server().requestLog().entries())
            if (e.route == "ConsultarHistorialServiciosPersona" && e.status != 0) return !motor::input::held();
        return false;
    }));
    tocar("btn_puntos");
    advance(600);
    ASSERT_TRUE(menu_trab::isOpen);
    tocar("btn_cerrarsesion");
    ASSERT_TRUE(obrix_test::waitFor([] { return pantalla::abierta("fichaInicio"); }));
    EXPECT_FALSE(menu_trab_prin::inicioDibujado());
    EXPECT_FALSE(pantalla::abierta("menu_trab"));
    EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());
    std::map<std::string, std::string> campos;
    for (const auto& e : backend.server().requestLog().entries())
        if (e.route == "INSERT_SESION" && e.status == 200)
            for (const auto& f : e.fields) campos[f.name] = f.value;
    EXPECT_EQ(campos["codigo_administrador"], "201");
    EXPECT_EQ(campos["fecha_final"], "10-3-2026");
    EXPECT_EQ(campos["hora_final"], "9:30:0");
    EXPECT_EQ(campos["zona_horario"], "GMT-5");
    cerrarAlertas();

    busqueda_parametros::buscar_sesiones();
    EXPECT_TRUE(obrix_test::waitFor([] {
        advance(20);
        return pantalla::abierta("fichaLogin");
    }));
    EXPECT_NE(menu_trab_prin::pantalla, "menu_trab_prin");
}

}  // namespace
