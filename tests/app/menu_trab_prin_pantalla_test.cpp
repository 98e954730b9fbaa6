// The home screen: where its controls lead, the stars, the banner by the worker's state, the
// interview screen, the registration-complete notice, and screenshots against the demo back end.
#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QImage>
#include <filesystem>

#include "Vista/imagenes.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/controles.h"
#include "motor/detail/node.h"
#include "motor/render/screenshot.h"
#include "motor/settings/settings.h"
#include "Vista/pantalla.h"
#include "pantalla_provisional.h"
#include "Vista/pantalla.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/demo_backend.h"
#include "turnos/turnos.h"
#include "Vista/icono_carga.h"

using motor::Json;
using motor::Object;
using motor::clock::advance;
using obrix_test::conId;
using obrix_test::textoEnPantalla;
using obrix_test::tocar;

namespace {

// The profile's screens are in the app: the controls that led to their stand-ins open them.
bool provisionalEs(const std::string& nombre) {
    static const std::map<std::string, std::string> reales = {
        {"Perfil", "fichaPerfil"}, {"Información identidad", "actualizar_datos"}, {"Ubicaciones", "actualizar_ubicacion"}};
    if (auto real = reales.find(nombre); real != reales.end()) return pantalla::abierta(real->second);
    return pantalla::abierta("pantalla_provisional") && pantalla_provisional::nombreActual() == nombre;
}

class InicioPantalla : public obrix_test::HomeTest {
protected:
    // Draws the home with a record from the server (as after a push notification).
    void abrirCon(const std::function<void(Json&)>& cambiar) {
        menu_trab_prin::numero_ingreso = 0;
        Json r = obrix_test::registroCompleto();
        cambiar(r);
        responder(r);
        abrirInicio();
    }
};

// Every control that leaves the home marks the screen and opens what it leads to; "Ofertas" only
// answers, and the home stays.
TEST_F(InicioPantalla, WhereTheControlsLead) {
    struct Case {
        const char* control;
        std::function<Object()> objeto;
        std::string pantalla;  // the mark once left; "menu_trab_prin" when the home stays
        std::string destino;   // the stand-in opened, or the screen's group id when it is in the app
        const char* volver = "volver";  // its way back
    };
    using menu_trab_prin::controles;
    const std::vector<Case> cases = {
        {"Ofertas", [] { return menu_trab_prin::btn_ofertas; }, "menu_trab_prin", ""},
        {"Horarios disponibles", [] { return menu_trab_prin::btn_horarios; }, "horarios", "horarios", "regresar"},
        {"Turnos", [] { return menu_trab_prin::btn_turnos; }, "turnos", "turnos::main"},
        {"bell", [] { return controles().campana.object(); }, "notificaciones", "notificaciones", "regresar"},
        {"photo", [] { return menu_trab_prin::btn_subirfoto; }, "contacto", "Perfil"},
        {"price", [] { return controles().precio; }, "contacto", "Perfil"},
        {"hours", [] { return controles().horas; }, "historial", "fichaHistorial", "regresar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        abrirCon([](Json&) {});
        ASSERT_TRUE(obrix_test::mensajesDeAlerta().empty());
        tocar(c.objeto());
        EXPECT_EQ(menu_trab_prin::pantalla, c.pantalla);
        if (c.destino.empty()) {
            EXPECT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{"En construcción"});
            EXPECT_TRUE(menu_trab_prin::inicioDibujado());
            obrix_test::cerrarAlertas();
        } else if (c.destino == "turnos::main") {
            // The shift list itself, on its confirmed shifts; its own tests follow it further.
            EXPECT_TRUE(turnos::visible());
            EXPECT_EQ(turnos::pestanaAbierta(), 2);
            EXPECT_FALSE(menu_trab_prin::inicioDibujado());
            turnos::destroyInterface();
            icono::PantallaCarga(false);
        } else {
            EXPECT_TRUE(provisionalEs(c.destino) || pantalla::abierta(c.destino));
            EXPECT_FALSE(menu_trab_prin::inicioDibujado());
            // The list tells that the home has no notifications reply here.
            obrix_test::cerrarAlertas();
            // Its back arrow draws the home again.
            tocar(conId(motor::display::stage(), c.volver));
            EXPECT_TRUE(menu_trab_prin::inicioDibujado());
            EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
        }
    }
}

// The rating: one filled star per whole unit, then empty ones up to five, 25 units apart; a row
// without a filled star starts 0.1 fontsize further right.
TEST_F(InicioPantalla, StarsOfTheRating) {
    struct Case {
        Json calificacion;
        int llenas;
    };
    const std::vector<Case> cases = {{3, 3}, {3.5, 3}, {"4", 4}, {5, 5}, {0, 0}, {7, 5}, {-2, 0}, {"muy bien", 0},
                                     {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calificacion.dump());
        abrirCon([&](Json& r) { r["I_CALIFICACION"] = c.calificacion; });
        const Object fila = menu_trab_prin::controles().estrellas;
        ASSERT_EQ(fila.numChildren(), 5);
        const Object placeholder = menu_trab_prin::iconoAgregar;
        const double inicio = placeholder.x() - (c.llenas == 0 ? 0.9 : 1.0) * fontsize;
        for (int i = 0; i < 5; ++i) {
            const Object estrella = fila.child(i);
            EXPECT_NEAR(estrella.x(), inicio + 25 * i, 1e-9);
            const QColor centro = estrella.node()->image.pixelColor(16, 16);
            const bool llena = centro.red() > 200;  // the filled star is yellow, the empty one teal
            EXPECT_EQ(llena, i < c.llenas) << "star " << i;
        }
        const Object nombre = menu_trab_prin::controles().nombre;
        EXPECT_NEAR(fila.child(0).y(), nombre.y() - nombre.height() / 2 - 18, 1e-9);
    }
}

// The banner the worker's state calls for, under the title bar, with the record's texts.
TEST_F(InicioPantalla, BannerByState) {
    struct Case {
        const char* estado;
        std::string id;  // "" for no banner
    };
    const std::vector<Case> cases = {
        {"PENDIENTE ENTREVISTA", "Entrevista"}, {"I", "Soporte"}, {"A", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        abrirCon([&](Json& r) {
            r["C_ESTADO"] = c.estado;
            r["TITULO_BANNER"] = "Agenda tu entrevista";
            r["SUB_BANNER"] = "Toca aquí para elegir fecha y hora";
        });
        const Object banner = menu_trab_prin::controles().banner;
        EXPECT_EQ(banner.numChildren() > 0, !c.id.empty());
        if (c.id.empty()) continue;
        EXPECT_FALSE(conId(banner, c.id).isNull());
        EXPECT_FALSE(textoEnPantalla("Agenda tu entrevista").isNull());
        const double arriba = banner.contentBounds().yMin;
        const Object barra = menu_trab_prin::navbar;
        EXPECT_NEAR(arriba, barra.y() + barra.height() / 2 - 0.05 * banner.child(0).height(), 1);
    }
}

// The support banner opens the support chat outside the app and the home stays; the interview
// banner ignores taps while the side menu is open.
TEST_F(InicioPantalla, BannerTaps) {
    abrirCon([](Json& r) { r["C_ESTADO"] = "I"; });
    tocar(conId(menu_trab_prin::controles().banner, "Soporte"));
    EXPECT_EQ(motor::device::openedURLs(), std::vector<std::string>{motor::settings::get("chat.support")});
    EXPECT_TRUE(menu_trab_prin::inicioDibujado());

    abrirCon([](Json& r) { r["C_ESTADO"] = "PENDIENTE ENTREVISTA"; });
    menu_trab::isOpen = true;
    tocar(conId(menu_trab_prin::controles().banner, "Entrevista"));
    EXPECT_FALSE(pantalla::abierta("entrevista"));
    menu_trab::isOpen = false;
}

// The interview screen hides the home and disables its menu; its back arrow and an opened
// booking link bring the home back; a link the device cannot open does nothing.
TEST_F(InicioPantalla, InterviewScreen) {
    struct Case {
        const char* salida;
        std::optional<bool> puedeAbrir;  // none: the back arrow
        bool cierra;
    };
    const std::vector<Case> cases = {{"back arrow", std::nullopt, true},
                                     {"booking link opened", true, true},
                                     {"booking link cannot open", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salida);
        motor::device::clearRecording();
        menu_trab_prin::linkEntrevista = "https://citas.example/entrevista";
        abrirCon([](Json& r) { r["C_ESTADO"] = "PENDIENTE ENTREVISTA"; });
        auto& ctrl = menu_trab_prin::controles();
        tocar(conId(ctrl.banner, "Entrevista"));
        ASSERT_TRUE(pantalla::abierta("entrevista"));
        EXPECT_DOUBLE_EQ(ctrl.grupo.x(), limites::left() - 9000);
        EXPECT_FALSE(ctrl.btn_menu.enabled());
        EXPECT_FALSE(textoEnPantalla("Entrevista").isNull());

        if (c.puedeAbrir) {
            motor::device::setCanOpenAnswer(*c.puedeAbrir);
            tocar(conId(motor::display::stage(), "btn_agendar"));
        } else {
            tocar(conId(motor::display::stage(), "regresar"));
        }
        EXPECT_EQ(pantalla::abierta("entrevista"), !c.cierra);
        EXPECT_EQ(motor::device::openedURLs().size(), c.puedeAbrir.value_or(false) ? 1u : 0u);
        if (c.cierra) {
            EXPECT_DOUBLE_EQ(ctrl.grupo.x(), 0);
            EXPECT_TRUE(ctrl.btn_menu.enabled());
        }
    }
}

// After sign-up the notice covers the home 1000 ms after its drawing, once in the run; an opened
// link closes it and starts the tour.
TEST_F(InicioPantalla, RegistrationNoticeAfterSignUp) {
    menu_trab::salida = 2;
    menu_trab_prin::DatosRegistroObrix = menu_trab_prin::RegistroObrix{
        "Ya puedes recibir turnos.", {"Ver el recorrido", "Conoce Obrix"},
        {"https://obrix.example/recorrido", "https://obrix.example"}};
    motor::device::setCanOpenAnswer(true);
    abrirCon([](Json&) {});
    advance(999);
    EXPECT_FALSE(pantalla::abierta("letreronuevo"));
    advance(1);
    ASSERT_TRUE(pantalla::abierta("letreronuevo"));
    EXPECT_EQ(menu_trab_prin::registro, 1);
    EXPECT_FALSE(textoEnPantalla("Registro completo").isNull());
    EXPECT_FALSE(textoEnPantalla("Ya puedes recibir turnos.").isNull());
    EXPECT_TRUE(textoEnPantalla("Aceptar").isNull());  // its links are the way out

    // A touch elsewhere, even on a tab under the veil, does nothing: the notice stays until a link
    // is opened.
    tocar(menu_trab_prin::btn_horarios);
    EXPECT_TRUE(pantalla::abierta("letreronuevo"));
    EXPECT_TRUE(menu_trab_prin::inicioDibujado());
    tocar(textoEnPantalla("Conoce Obrix"));
    EXPECT_FALSE(pantalla::abierta("letreronuevo"));
    EXPECT_EQ(motor::device::openedURLs(), std::vector<std::string>{"https://obrix.example"});
    EXPECT_TRUE(pantalla::abierta("onboardingPrincipal"));
    EXPECT_TRUE(menu_trab_prin::inicioDibujado());  // the tour lies over the home

    // The next drawing in the run shows no notice.
    abrirInicio();
    advance(2000);
    EXPECT_FALSE(pantalla::abierta("letreronuevo"));
}

// Without its texts, or when none of its links opens, the notice gets a closing "Aceptar" and
// keeps what the parameters hold.
TEST_F(InicioPantalla, RegistrationNoticeWithoutAWayOutGetsAceptar) {
    struct Case {
        const char* nombre;
        std::optional<menu_trab_prin::RegistroObrix> datos;
        bool puedeAbrir;
        std::vector<std::string> textos;
    };
    const std::vector<Case> cases = {
        {"no parameters", std::nullopt, true, {"Registro completo"}},
        {"links cannot open", menu_trab_prin::RegistroObrix{"Listo.", {"Ver"}, {"https://obrix.example"}}, false,
         {"Registro completo", "Listo.", "Ver"}},
        {"no links", menu_trab_prin::RegistroObrix{"Listo.", {}, {}}, true, {"Registro completo", "Listo."}},
        {"no explanation", menu_trab_prin::RegistroObrix{"", {"Ver"}, {"https://obrix.example"}}, true,
         {"Registro completo", "Ver"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        perfilDeDispositivo("phone");
        motor::device::clearRecording();
        motor::device::setCanOpenAnswer(c.puedeAbrir);
        menu_trab::salida = 2;
        menu_trab_prin::DatosRegistroObrix = c.datos;
        abrirCon([](Json&) {});
        advance(1000);
        ASSERT_TRUE(pantalla::abierta("letreronuevo"));
        for (const auto& t : c.textos) EXPECT_FALSE(textoEnPantalla(t).isNull()) << t;
        if (!c.puedeAbrir) {
            tocar(textoEnPantalla("Ver"));
            EXPECT_TRUE(pantalla::abierta("letreronuevo"));
        }
        tocar(textoEnPantalla("Aceptar"));
        EXPECT_FALSE(pantalla::abierta("letreronuevo"));
        EXPECT_FALSE(pantalla::abierta("onboardingPrincipal"));
        EXPECT_TRUE(menu_trab_prin::inicioDibujado());
    }
}

// A notice that comes due while another screen is shown waits for the home's next drawing.
TEST_F(InicioPantalla, RegistrationNoticeWaitsForTheHome) {
    menu_trab::salida = 2;
    abrirCon([](Json&) {});
    tocar(menu_trab_prin::btn_turnos);
    advance(1000);
    EXPECT_FALSE(pantalla::abierta("letreronuevo"));
    tocar(conId(motor::display::stage(), "volver"));
    advance(1000);
    EXPECT_TRUE(pantalla::abierta("letreronuevo"));
}

// The home of a complete worker from the demo back end on each device: every control inside the
// visible area, the photo over its placeholder once it has been downloaded.
class InicioServidor : public obrix_test::HomeBase {};

TEST_F(InicioServidor, ScreenshotsOfACompleteWorker) {
    obrix_test::DemoBackend backend;
    const std::string dir = OBRIX_TEST_OUTPUT_DIR;
    QDir().mkpath(QString::fromStdString(dir));
    for (const std::string perfil : {"phone", "tablet", "wide"}) {
        SCOPED_TRACE(perfil);
        perfilDeDispositivo(perfil);
        menu_trab_prin::main();
        ASSERT_TRUE(obrix_test::waitFor([] { return menu_trab_prin::numero_ingreso == 1; }));
        const std::string foto = motor::files::pathFor("Foto101.jpg", motor::Directory::Documents);
        ASSERT_TRUE(obrix_test::waitFor([&] { return !QImage(QString::fromStdString(foto)).isNull(); }));
        // The next drawing takes the row and the photo now in the cache.
        menu_trab_prin::main();
        motor::clock::advance(0);
        auto& c = menu_trab_prin::controles();
        EXPECT_EQ(c.nombre.text(), "Valentina Gómez");
        EXPECT_EQ(c.precio.text().substr(0, 1), "$");
        EXPECT_FALSE(obrix_test::buscar(c.grupo, [](const Object& o) { return o.kind() == motor::Kind::ImageCircle; })
                         .isNull());
        // The title bar's controls follow the bar, which the frame places from the status bar down.
        for (const Object& o : {menu_trab_prin::btn_ofertas, menu_trab_prin::btn_horarios, menu_trab_prin::btn_turnos,
                                c.precio, c.horas, c.nombre, c.area, menu_trab_prin::iconoAgregar}) {
            const motor::Bounds b = o.contentBounds();
            EXPECT_GE(b.xMin, limites::left() - 1e-6);
            EXPECT_LE(b.xMax, limites::right() + 1e-6);
            EXPECT_GE(b.yMin, limites::top() - 1e-6);
            EXPECT_LE(b.yMax, limites::bottom() + 1e-6);
        }
        ASSERT_TRUE(motor::render::saveScreenshot(dir + "/inicio_trabajador_" + perfil + ".png"));
    }
}

// The interview banner, its screen and the notice, for looking at on the phone.
TEST_F(InicioPantalla, ScreenshotsOfTheBannerInterviewAndNotice) {
    const std::string dir = OBRIX_TEST_OUTPUT_DIR;
    QDir().mkpath(QString::fromStdString(dir));
    menu_trab::salida = 2;
    menu_trab_prin::DatosRegistroObrix = menu_trab_prin::RegistroObrix{
        "Ya eres parte de Obrix. Conoce cómo funciona la aplicación.", {"Ver el recorrido", "Ahora no"},
        {"https://obrix.example/recorrido", "https://obrix.example"}};
    abrirCon([](Json& r) {
        r["C_ESTADO"] = "PENDIENTE ENTREVISTA";
        r["TITULO_BANNER"] = "Agenda tu entrevista";
        r["SUB_BANNER"] = "Toca aquí para elegir fecha y hora";
    });
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/inicio_trabajador_banner.png"));
    advance(1000);
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/inicio_trabajador_aviso.png"));
    tocar(textoEnPantalla("Ahora no"));
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/inicio_trabajador_recorrido.png"));
    tocar(conId(motor::display::stage(), "recorrido_cerrar"));
    tocar(conId(menu_trab_prin::controles().banner, "Entrevista"));
    ASSERT_TRUE(pantalla::abierta("entrevista"));
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/inicio_trabajador_entrevista.png"));
}

}  // namespace
