// The toolkit given a scroll view's own object as the group draws into its content, so what it
// draws scrolls with the list, for every kind of member.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/scene/display.h"
#include "tests/support/app_fixture.h"

namespace {

// Climbs from the object through its parents, counting the object itself as inside. It ends with
// false once a parent is no longer alive, which is what the top of the tree gives.
bool dentroDe(motor::Object o, const motor::Object& contenedor) {
    for (; o.alive(); o = o.parent())
        if (o == contenedor) return true;
    return false;
}

class Destino : public obrix_test::AppTest {};

TEST_F(Destino, MembersGivenAScrollViewDrawIntoItsContent) {
    struct Caso {
        const char* miembro;
        std::function<motor::Object(motor::Object)> dibujar;
    };
    // Each entry draws one thing into the group it is given and returns it. The members take
    // different argument lists, so the lambdas bring them to one shape and a single loop can check
    // them all.
    const std::vector<Caso> casos = {
        {"txt::texto", [](motor::Object g) {
             return txt::texto("Hola", 384, 300, std::nullopt, std::nullopt, "center", 2, "R", "grisOscuro", g);
         }},
        {"txt::textoCentrado", [](motor::Object g) { return txt::textoCentrado("Hola", 384, 300, 20, g, "", "Ubuntu-R", 300); }},
        {"icono::icono_logo", [](motor::Object g) { return icono::icono_logo(384, 300, 100, g); }},
        {"icono::linea", [](motor::Object g) { return icono::linea(100, 300, 600, 300, g); }},
        {"icono::iconoCirculoGris", [](motor::Object g) { return icono::iconoCirculoGris(384, 300, 20, g); }},
        {"panel::panelGenerico", [](motor::Object g) { return panel::panelGenerico(384, 300, 400, 100, g, "blanco"); }},
        {"button::botonInvisible", [](motor::Object g) { return button::botonInvisible(nullptr, 384, 300, 100, 50, g, "b"); }},
        {"button::BtnTexto", [](motor::Object g) {
             return button::BtnTexto(384, 300, g, "t", nullptr, "Aceptar", 300, "verde");
         }},
        {"button::BtnGenerico", [](motor::Object g) -> motor::Object {
             return button::BtnGenerico(384, 300, 1, g, "btn_sos", "sos", nullptr);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.miembro);
        auto vista = M::scrollView(100, 0, 768, 400, "lista");
        // A content height of 2000 in a view 400 high leaves ample room for the scroll of 150
        // below, so the move is not cut short at the end of the list.
        vista.setScrollHeight(2000);
        // The view's own object is passed, not its content, so the member under test has to find
        // the content by itself.
        motor::Object o = c.dibujar(vista.object());
        ASSERT_TRUE(o.alive());
        EXPECT_TRUE(dentroDe(o, vista.content()));
        // Parentage alone would not show that the drawing moves. Its top edge is measured before
        // the scroll and must then be exactly 150 higher; something drawn beside the content would
        // stay in place.
        const double antes = o.contentBounds().yMin;
        vista.scrollToPosition(-150);
        EXPECT_NEAR(o.contentBounds().yMin, antes - 150, 1e-6);
        // Takes the view away so that the next case does not draw over it.
        vista.object().remove();
    }
}

}  // namespace
