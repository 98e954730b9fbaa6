// Every control a worker must touch can be touched on every device shape: every screen the app
// lists is opened on every profile as a signed-in worker reaches it, and each control that listens
// and has an id must show at least 44 points of itself (all of itself when it is smaller), of which
// a neighbour laid over it must leave that much for a touch to reach. Only the screen shown
// on top offers its controls: those of the screens beneath (the home under its menu or its
// interview) and those under a veil across the whole screen are not meant to be touched now.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/campos.h"
#include "motor/automation/driver.h"
#include "motor/core/containment.h"
#include "motor/native/web_view.h"
#include "motor/render/screenshot.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"
#include "pantallas_app.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"

namespace {

namespace automation = motor::automation;

constexpr double kPuntosAlcanzables = 44;
constexpr double kHolgura = 0.5;

bool cubreLaPantalla(const motor::Object& o) {
    const motor::Bounds b = o.contentBounds();
    const double x0 = motor::screen::originX(), y0 = motor::screen::originY();
    return b.xMin <= x0 + kHolgura && b.yMin <= y0 + kHolgura && b.xMax >= x0 + motor::screen::visibleWidth() - kHolgura &&
           b.yMax >= y0 + motor::screen::visibleHeight() - kHolgura;
}

bool esOContiene(const motor::Object& control, motor::Object tocado) {
    for (; tocado.alive(); tocado = tocado.parent())
        if (tocado == control) return true;
    return false;
}

motor::Bounds areaVisible() {
    const double x0 = motor::screen::originX(), y0 = motor::screen::originY();
    return {x0, y0, x0 + motor::screen::visibleWidth(), y0 + motor::screen::visibleHeight()};
}

// The list (scroll view) that holds o, or a null handle.
motor::widgets::ScrollView listaDe(const motor::Object& o) {
    for (const auto& vista : motor::widgets::ScrollView::all())
        if (esOContiene(vista.content(), o)) return vista;
    return {};
}

// Scrolls the list so that the row's top comes to the top of the window's visible part, as far as
// the list goes.
void acercar(motor::widgets::ScrollView& lista, const motor::Bounds& fila) {
    const double arribaVentana = std::max(lista.localToContent(0, 0).y, areaVisible().yMin);
    lista.scrollToPosition(lista.contentPosition() + arribaVentana - fila.yMin);
}

// The longest stretch across the middle of what shows of a control where a touch reaches it (a
// neighbour laid over part of it leaves the rest).
double tramoAlcanzable(const automation::Found& f) {
    constexpr double kPaso = 2;
    const double y = f.center.y;
    double mejor = 0, tramo = 0;
    for (double x = f.seen.xMin + kPaso / 2; x < f.seen.xMax; x += kPaso) {
        tramo = esOContiene(f.object, motor::touch::hitTest(x, y)) ? tramo + kPaso : 0;
        mejor = std::max(mejor, tramo);
    }
    return mejor;
}

// What keeps each control of the screen shown on top out of reach, one line a control.
std::vector<std::string> fuerasDeAlcance(const std::string& perfil) {
    std::vector<std::string> faltas;
    const std::string pantalla = pantalla::actual();
    const motor::Object arriba = obrix_test::pantallaAbierta(pantalla);
    const double minimo = kPuntosAlcanzables / motor::screen::scale();
    std::set<std::string> ids;
    for (const auto& e : automation::dump())
        if (e.value("touchable", false) && !e.value("takesDrags", false) && !e.value("id", "").empty())
            ids.insert(e.value("id", ""));
    for (const std::string& id : ids) {
        automation::Query q = automation::byId(id);
        q.anywhere = true;
        for (const auto& encontrado : automation::findAll(q)) {
            // A veil across the whole screen is no control of its own.
            if (!automation::describe(encontrado.object).value("touchable", false) ||
                !esOContiene(arriba, encontrado.object) || cubreLaPantalla(encontrado.object))
                continue;
            // A row of a list is measured once the list has brought it as far into view as it goes.
            auto lista = listaDe(encontrado.object);
            if (!lista.isNull()) acercar(lista, encontrado.bounds);
            automation::Found f = encontrado;
            for (const auto& otra : automation::findAll(q))
                if (otra.object == encontrado.object) f = otra;
            const std::string donde = pantalla + " on " + perfil + ": \"" + id + "\" ";
            const double ancho = f.seen.xMax - f.seen.xMin, alto = f.seen.yMax - f.seen.yMin;
            const double anchoTotal = f.bounds.xMax - f.bounds.xMin, altoTotal = f.bounds.yMax - f.bounds.yMin;
            if (ancho + kHolgura < std::min(minimo, anchoTotal) || alto + kHolgura < std::min(minimo, altoTotal)) {
                faltas.push_back(donde + "shows " + std::to_string(ancho) + " x " + std::to_string(alto));
            } else if (const motor::Object tocado = motor::touch::hitTest(f.center.x, f.center.y);
                       !esOContiene(f.object, tocado) && !(tocado.alive() && cubreLaPantalla(tocado)) &&
                       tramoAlcanzable(f) + kHolgura < std::min(minimo, ancho)) {
                faltas.push_back(donde + "is covered by \"" + tocado.id() + "\"");
            }
            if (!lista.isNull()) lista.scrollToPosition(0);
        }
    }
    return faltas;
}

class Alcance : public obrix_test::AppTest {};

TEST_F(Alcance, EveryControlOfEveryScreenCanBeTouchedOnEveryProfile) {
    pantallas_app::registrar();
    const std::string carpeta = std::string(OBRIX_TEST_OUTPUT_DIR) + "/alcance";
    std::filesystem::create_directories(carpeta);
    std::vector<std::string> faltas;
    for (const std::string& perfil : motor::profileNames()) {
        for (const auto& [id, abrir] : pantalla::entradas()) {
            SCOPED_TRACE(id + " on " + perfil);
            reiniciar(perfil);
            // Web views record their addresses: the walk is about the app's controls, and the
            // browser engine's own threads are none of its business.
            motor::native::setWebBackend(motor::native::WebBackend::Recording);
            obrix_test::DemoBackend backend;
            obrix_test::trabajadorConectado();
            menu_trab_prin::codigo_rol_persona = "201";
            motor::protectedCall("test", abrir);
            // Replies arrive, the overlay goes, entrances end.
            obrix_test::esperar([] { return !icono::cargaVisible(); });
            obrix_test::pumpUntil([] { return false; }, 200);
            motor::clock::advance(1000);
            obrix_test::cerrarAlertas();
            motor::clock::advance(0);
            motor::render::saveScreenshot(carpeta + "/" + id + "_" + perfil + ".png");
            for (auto& f : fuerasDeAlcance(perfil)) faltas.push_back(std::move(f));
            motor::clearContainedErrors();
        }
    }
    for (const auto& f : faltas) ADD_FAILURE() << f;
}

}  // namespace
