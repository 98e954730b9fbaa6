/*
 * Draws each kind of panel and reads the result back from the display tree to check its kind,
 * size, position, colours and outline. The object comes either from the drawing function's return
 * value or, where a test does not use one, as the newest child of the group drawn into. Sizes are
 * stated as multiples of fontsize, so the fixture sets that value before anything is drawn. The
 * later tests also send taps and drags through the engine to see which object ends up receiving
 * them.
 */
#include "Vista/panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vista/M.h"
#include "fontsize.h"
#include "motor/detail/node.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using motor::Color;
using motor::Kind;
using motor::Object;

const Color kBlanco{1, 1, 1, 1};
const Color kRojo = Color::rgb255(237, 90, 52);

class Paneles : public obrix_test::EngineTest {
protected:
    // The group is made after the base set-up and anew for each test, so child counts and the
    // newest-child lookup start from an empty group.
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        group = motor::display::newGroup();
    }
    // Depends on new children being appended at the end. Call it straight after a panel has been
    // drawn: with an empty group the index would be -1, and one more drawing in between would
    // change the answer.
    Object ultimo() const { return group.child(group.numChildren() - 1); }
    Object group;
};

// Picture panels hang from the y given and are stretched to the size given.
TEST_F(Paneles, PicturePanelsHangFromTheirTopEdge) {
    struct Case {
        const char* what;
        Object panel;
        double w, h;
    };
    // The height follows from the width alone: PanelInformacion keeps 5 to 2, so 300 wide gives
    // 120 high, and panel_detalle is twice as high as it is wide. All three panels are drawn while
    // this list is being built, before the first check runs.
    const std::vector<Case> cases = {
        {"PanelInformacion 10 fontsize", panel::PanelInformacion(384, 200, 10 * fontsize, group), 10 * fontsize,
         4 * fontsize},
        {"PanelInformacion 300", panel::PanelInformacion(300, 200, 300, group), 300, 120},
        {"panel_detalle 9 fontsize", panel::panel_detalle(384, 200, 9 * fontsize, group), 9 * fontsize,
         18 * fontsize},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.panel) << c.what;
        EXPECT_EQ(c.panel.kind(), Kind::Image) << c.what;
        EXPECT_NEAR(c.panel.width(), c.w, 1e-9) << c.what;
        EXPECT_NEAR(c.panel.height(), c.h, 1e-9) << c.what;
        // The object's y is its centre, while the y passed in is the top edge. For the 300 wide
        // panel that is 200 + 120 / 2 = 260.
        EXPECT_NEAR(c.panel.y(), 200 + c.h / 2, 1e-9) << c.what;
    }
    EXPECT_DOUBLE_EQ(cases[1].panel.x(), 300);
}

TEST_F(Paneles, GenericPanelColours) {
    struct Case {
        std::string colour;
        Color fill;
    };
    // A colour name that is not known, such as "azul", is not an error: it gives the same fill as
    // "rojo".
    const std::vector<Case> cases = {
        {"negro", Color{0, 0, 0, 1}},
        {"grisClaro", Color::rgb255(82, 82, 84, 0.5)},  // translucent, unlike the texts' grey
        {"verde", Color::rgb255(43, 165, 151)},
        {"rojo", kRojo},
        {"amarillo", Color::rgb255(233, 174, 52)},
        {"", kRojo},
        {"azul", kRojo},
    };
    for (const auto& c : cases) {
        Object r = panel::panelGenerico(384, 512, 768, 1024, group, c.colour);
        EXPECT_EQ(r.kind(), Kind::Rect) << c.colour;
        EXPECT_EQ(r.fill(), c.fill) << c.colour;
        EXPECT_DOUBLE_EQ(r.strokeWidth(), 0) << c.colour;
        EXPECT_DOUBLE_EQ(r.x(), 384);
        EXPECT_DOUBLE_EQ(r.y(), 512);
        EXPECT_DOUBLE_EQ(r.width(), 768);
    }
}

TEST_F(Paneles, OutlinedShapes) {
    struct Case {
        const char* what;
        Object shape;
        Kind kind;
        Color fill, stroke;
        double strokeWidth, radius;
    };
    // Read from a bare rectangle that was given no outline, so the expectation follows the
    // engine's own default instead of repeating a colour here.
    const Color defaultStroke = motor::display::newRect({}, 0, 0, 1, 1).strokeColor();
    // For PanelRedondeado both the outline and the corner follow the fifth argument: 0.009 of it
    // for the stroke width and 0.02 of it for the radius. Passing 100 gives 0.9 and 2, and passing
    // 7 * fontsize gives 0.063 and 0.14 of fontsize.
    const std::vector<Case> cases = {
        {"panelTexto", panel::panelTexto(300, 400, 200, 80, group), Kind::Rect, kBlanco,
         Color::rgb255(82, 82, 84), 3, 0},
        {"PanelRedondeado, cancellation rows", panel::PanelRedondeado(384, 400, 600, 100, 7 * fontsize, group),
         Kind::RoundedRect, kBlanco, Color::rgb255(204, 204, 204), 0.063 * fontsize, 0.14 * fontsize},
        {"PanelRedondeado, default outline colour", panel::PanelRedondeado(384, 400, 600, 100, 100, group, true),
         Kind::RoundedRect, kBlanco, defaultStroke, 0.9, 2},
        {"panelNotificacion", panel::panelNotificacion(384, 512, 500, 300, group), Kind::RoundedRect,
         Color::rgb255(231, 231, 231), Color::rgb255(231, 231, 231), 0.5 * fontsize, 0.2 * fontsize},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shape.kind(), c.kind) << c.what;
        EXPECT_EQ(c.shape.fill(), c.fill) << c.what;
        EXPECT_EQ(c.shape.strokeColor(), c.stroke) << c.what;
        EXPECT_NEAR(c.shape.strokeWidth(), c.strokeWidth, 1e-9) << c.what;
        EXPECT_NEAR(c.shape.node()->cornerRadius, c.radius, 1e-9) << c.what;
    }
    EXPECT_DOUBLE_EQ(cases[0].shape.x(), 300);  // shapes are centred on (x, y)
    EXPECT_DOUBLE_EQ(cases[0].shape.y(), 400);
    EXPECT_DOUBLE_EQ(cases[0].shape.width(), 200);
    EXPECT_DOUBLE_EQ(cases[0].shape.height(), 80);
}

// The picture buttons show their picture and swallow the touches on them: nothing underneath
// is reached.
TEST_F(Paneles, PictureButtonsTakeTheTouchesOnThem) {
    int debajo = 0;
    // Drawn first, so everything added later lies above it. It spans 0 to 768 and 0 to 1024, which
    // means a touch let through by a picture would land here.
    Object fondo = motor::display::newRect(group, 384, 512, 768, 1024);
    fondo.addTouchListener([&](const motor::TouchEvent& e) {
        // Only the end of a touch is counted, so one tap adds at most one to debajo.
        if (e.phase == motor::Phase::Ended) ++debajo;
        return true;
    });
    struct Case {
        const char* what;
        Object button;
        double x, y, w, h;
    };
    panel::FondoTransparenteNegativo(0, 384, 512, 700, 900, group, "tour");
    // Each result is picked up before the next drawing call, because ultimo only knows the newest
    // child.
    const Object tour = ultimo();
    panel::panel2(0, 300, 200, 500, group, "p2");
    const Object p2 = ultimo();
    panel::Onboarding(0, 400, 800, 200, 100, group, "onb", "FondoTurnos");
    const Object onb = ultimo();
    // The widths and heights of panel1 and panel2 fit one rule: the given width less 88, and 0.3
    // of the given width. 768 gives 680 by 230.4 and 500 gives 412 by 150. fondoCalendario ends at
    // y 0 although 700 was passed.
    const std::vector<Case> cases = {
        {"FondoTransparenteNegativo", tour, 384, 512, 700, 900},
        {"panel1 with width 768", panel::panel1(0, 384, 300, 768, group, "p1"), 384, 300, 680, 230.4},
        {"panel2", p2, 300, 200, 412, 150},
        {"Onboarding", onb, 400, 800, 200, 100},
        {"fondoCalendario keeps y 0", panel::fondoCalendario(384, 700, 768, 560, group), 384, 0, 768, 560},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.button) << c.what;
        EXPECT_DOUBLE_EQ(c.button.x(), c.x) << c.what;
        EXPECT_DOUBLE_EQ(c.button.y(), c.y) << c.what;
        EXPECT_NEAR(c.button.width(), c.w, 1e-9) << c.what;
        EXPECT_NEAR(c.button.height(), c.h, 1e-9) << c.what;
    }
    EXPECT_EQ(tour.id(), "tour");
    // All three points lie on the "tour" picture, which covers y from 62 to 962.
    for (double y : {100.0, 512.0, 900.0}) {
        motor::touch::tap(384, y);
        EXPECT_NE(motor::touch::hitTest(384, y), fondo) << y;
    }
    EXPECT_EQ(debajo, 0);

    // A picture name is one of the app's own file names, never a path.
    const int antes = group.numChildren();
    panel::Onboarding(0, 400, 800, 200, 100, group, "x", "../Imagenes/FondoTurnos");
    EXPECT_EQ(group.numChildren(), antes);
}

TEST_F(Paneles, Panel3ScaleAndItsDragHandler) {
    // The scale is checked against the picture's real size. The assertion below must hold before
    // natural is dereferenced.
    const auto natural = motor::display::imageSize("Imagenes/panel3.png");
    ASSERT_TRUE(natural);
    auto view = M::scrollView(100, 0, 768, 600, "lista");
    // Gives the list something to scroll: the content reaches down to 2000 while the view shows
    // only 600. It goes in before the panel so that the panel lies on top.
    view.insert(motor::display::newRect({}, 384, 1000, 700, 2000));
    panel::panel3(nullptr, 384, 300, 0.5, view.content(), "p3");
    Object p3 = view.content().child(view.content().numChildren() - 1);
    EXPECT_NEAR(p3.contentBounds().width(), 0.5 * natural->width, 1e-9);
    EXPECT_NEAR(p3.contentBounds().height(), 0.5 * natural->height, 1e-9);

    // Within the drag threshold the panel keeps the touch; beyond it the list scrolls.
    motor::touch::drag(384, 400, 384, 390);
    EXPECT_DOUBLE_EQ(view.contentPosition(), 0);
    motor::touch::drag(384, 400, 384, 250);
    // The bound is loose: an upward drag of 150 must move the list by more than 50, and upward
    // movement is negative.
    EXPECT_LT(view.contentPosition(), -50);

    int propio = 0;
    panel::panel3(
        [&](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++propio;
            return true;
        },
        384, 600, 0.5, view.content(), "p3b");
    Object p3b = view.content().child(view.content().numChildren() - 1);
    // The list has scrolled by now, so the tap is aimed at the panel's current bounds and not at
    // the 600 it was placed at inside the content.
    const motor::Bounds b = p3b.contentBounds();
    motor::touch::tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(propio, 1);
}

}  // namespace
