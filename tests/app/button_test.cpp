/*
 * Builds the app's buttons in a fresh group on a test engine, taps them at chosen screen points
 * and checks which listener fired and what was drawn. The builders add their parts to the group
 * they are given, so a test finds a label as the group's last child and a frame or rectangle as
 * the first child of what the builder returns. Label sizes depend on the global font size, which
 * both fixtures set before building. Expected sizes and edges are worked out from the arguments,
 * so a change to a builder's proportions shows up here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Vista/button.h"
#include "fontsize.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

// The engine is set up first, since the group is created in it, and the font size is fixed before
// a button measures its label.
class Buttons : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        group = motor::display::newGroup();
    }
    // Counts finished touches, so a tap, which both begins and ends, adds one. The counter is held
    // by reference and must outlive the taps on the button.
    button::Listener contar(int& n) {
        return [&n](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++n;
            return true;
        };
    }
    motor::Object group;
};

// The asked width of 100 around x 200 becomes 100 to 300, so 295 hits. The height is not doubled:
// 40 around y 300 ends at 320, and 325 misses.
TEST_F(Buttons, HitAreaIsTwiceAsWideAsAsked) {
    int pressed = 0;
    button::botonInvisible(contar(pressed), 200, 300, 100, 40, group, "zona");
    motor::touch::tap(295, 300);
    motor::touch::tap(200, 325);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(motor::touch::hitTest(295, 300).id(), "zona");
}

// An area with no listener still takes the touch, which is how a full-screen blocker protects what
// lies under it. Among overlapping areas the one added last wins, so a button meant to work over a
// blocker must be built after it.
TEST_F(Buttons, BlockerSwallowsAndTheLaterAreaWins) {
    int under = 0, over = 0;
    button::botonInvisible(contar(under), 384, 500, 100, 100, group, "abajo");
    button::botonInvisible(nullptr, 384, 512, 768, 1024, group, "bloqueo");
    motor::touch::tap(384, 500);
    EXPECT_EQ(under, 0);
    button::botonInvisible(contar(over), 384, 500, 100, 100, group, "encima");
    motor::touch::tap(384, 500);
    EXPECT_EQ(over, 1);
}

TEST_F(Buttons, TextButtonsTakeTheWholeRowAndShrinkTheirLabel) {
    int pressed = 0;
    auto rect = button::BtnRojoTexto(384, 600, group, "llegue", contar(pressed), "Ya llegué", 300);
    motor::touch::tap(motor::screen::originX() + 2, 600);  // far outside the drawn rectangle
    EXPECT_EQ(pressed, 1);
    // The label is the part added last. Its size loses 0.01 for each byte of text, not each
    // letter: "é" takes two bytes, so nine letters and spaces cost 0.10.
    motor::Object label = group.child(group.numChildren() - 1);
    EXPECT_NEAR(label.fontSize(), 0.43 * fontsize - 0.10, 1e-9);  // "Ya llegué" is 10 bytes
    EXPECT_DOUBLE_EQ(rect.height(), fontsize * 1.1);
}

TEST_F(Buttons, WrappedLabelMakesTheRectangleTallerAroundItsY) {
    auto rect = button::BtnAmarillaTexto(384, 500, group, "b", nullptr,
                                         "Una etiqueta muy larga que no cabe en una sola linea del boton", 200);
    motor::Object label = group.child(group.numChildren() - 1);
    // Makes sure the text really wrapped; on a single line the proportion below would prove
    // nothing about growth.
    ASSERT_GT(label.height(), 50);
    EXPECT_NEAR(rect.height(), 1.3 * label.height(), 1e-9);
    EXPECT_DOUBLE_EQ(rect.y(), 500);
}

TEST_F(Buttons, BtnTextoColours) {
    struct Case {
        std::string colour;
        motor::Color expected;
    };
    // An empty name and an unknown one such as "morado" both fall back to the same default colour.
    // "grisClaro" is the one listed with half opacity.
    for (const auto& c : std::vector<Case>{{"verde", motor::Color::rgb255(43, 165, 151)},
                                           {"", motor::Color::rgb255(237, 90, 52)},
                                           {"morado", motor::Color::rgb255(237, 90, 52)},
                                           {"grisClaro", motor::Color::rgb255(82, 82, 84, 0.5)}}) {
        auto g = button::BtnTexto(384, 300, group, "x", nullptr, "Ok", 200, c.colour);
        EXPECT_EQ(g.child(0).fill(), c.expected) << c.colour;
        EXPECT_DOUBLE_EQ(g.x(), 0);  // parts carry absolute positions
    }
}

// Each touch area is exactly the drawn 180 wide: 194 to 374 and 394 to 574. If it were doubled as
// in botonInvisible, the areas would overlap, the tap at 370 would go to the right button, and so
// would the one at 600.
TEST_F(Buttons, BtnTextoTakesTheTouchesOfItsOwnButtonOnly) {
    int izquierda = 0, derecha = 0;
    button::BtnTexto(284, 300, group, "izquierda", contar(izquierda), "Guardar", 180, "verde");
    button::BtnTexto(484, 300, group, "derecha", contar(derecha), "Volver", 180, "amarillo");
    for (const double x : {200.0, 284.0, 370.0}) motor::touch::tap(x, 300);
    for (const double x : {400.0, 484.0, 570.0}) motor::touch::tap(x, 300);
    EXPECT_EQ(izquierda, 3);
    EXPECT_EQ(derecha, 3);
    motor::touch::tap(600, 300);  // beyond both buttons
    EXPECT_EQ(derecha, 3);
}

// Just the vertical distance counts, in either direction, and 10 itself is still a tap. A sideways
// move of 200 stays below the threshold.
TEST_F(Buttons, DragThresholdIsMoreThanTenUnitsVertically) {
    struct Case {
        double dx, dy;
        bool beyond;
    };
    for (const auto& c : std::vector<Case>{{0, 10, false}, {0, 11, true}, {200, 0, false}, {0, -11, true}}) {
        motor::TouchEvent e;
        e.xStart = 100;
        e.yStart = 100;
        e.x = 100 + c.dx;
        e.y = 100 + c.dy;
        EXPECT_EQ(button::superaUmbral(e), c.beyond) << c.dx << "," << c.dy;
    }
}

TEST_F(Buttons, FieldFrameOutlineAndMark) {
    auto verde = button::boton_textField(nullptr, 384, 400, 60, 500, 10, 2, group, "f", "verde");
    auto otro = button::boton_textField(nullptr, 384, 500, 60, 500, 10, 2, group, "g", "");
    // The outline is the first child of the frame; without a known colour name it is grey. The "Y"
    // property keeps the asked height on the screen for callers to read.
    EXPECT_EQ(verde.child(0).strokeColor(), motor::Color::rgb255(43, 165, 151));
    EXPECT_EQ(otro.child(0).strokeColor(), motor::Color::rgb255(204, 204, 204));
    EXPECT_DOUBLE_EQ(verde.prop("Y").asNumber(), 400);
}

}  // namespace

namespace {

class ImageButtons : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        group = motor::display::newGroup();
    }
    motor::Object group;
};

TEST_F(ImageButtons, GenericButtonIsScaledAboutItsCentreAndFiresItsListener) {
    int released = 0;
    auto b = button::BtnGenerico(300, 400, 0.5, group, "btn_sos", "sos", [&](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) ++released;
        return true;
    });
    ASSERT_TRUE(b.alive());
    EXPECT_DOUBLE_EQ(b.xScale(), 0.5);
    // The centre is taken from the drawn box, because scaling about a corner would move it away
    // from 300 while leaving the scale correct.
    const auto bounds = b.contentBounds();
    EXPECT_NEAR((bounds.xMin + bounds.xMax) / 2, 300, 1e-6);
    motor::touch::tap(300, 400);
    EXPECT_EQ(released, 1);
}

// Callers place tick boxes and the emergency button through x, y, width, alpha and anchorX; each
// write shows on screen and reads back.
TEST_F(ImageButtons, GenericButtonPlacesThroughItsProperties) {
    struct Caso {
        const char* nombre;
        std::function<void(button::BotonGenerico&)> escribir;
        double xMin, xMax, yCentro;  // drawn box afterwards
        double alpha;
    };
    auto group = motor::display::newGroup();
    // Measures the image's own width at scale 1 and removes it before the cases. At scale 0.5 a
    // button is w / 2 wide, hence w / 4 on each side of its centre.
    auto natural = button::BtnGenerico(0, 0, 1, group, "btn_sos", "medida", nullptr);
    const double w = natural.width();
    natural.remove();
    ASSERT_GT(w, 0);
    // A written width is the final one on screen and is not scaled again: 100 around 300 gives 250
    // to 350. The anchor says which part of the box sits at x: with 1 and a width of 60 the box
    // runs from 240 to 300.
    const std::vector<Caso> casos = {
        {"as built", [](button::BotonGenerico&) {}, 300 - w / 4, 300 + w / 4, 400, 1},
        {"x and y", [](button::BotonGenerico& b) { b.setX(200); b.setY(500); }, 200 - w / 4, 200 + w / 4, 500, 1},
        {"width", [](button::BotonGenerico& b) { b.setWidth(100); }, 250, 350, 400, 1},
        {"anchorX 0", [](button::BotonGenerico& b) { b.setAnchorX(0); }, 300, 300 + w / 2, 400, 1},
        {"anchorX 1 then width", [](button::BotonGenerico& b) { b.setAnchorX(1); b.setWidth(60); }, 240, 300, 400, 1},
        {"alpha", [](button::BotonGenerico& b) { b.setAlpha(0.3); }, 300 - w / 4, 300 + w / 4, 400, 0.3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        int sueltas = 0;
        auto b = button::BtnGenerico(300, 400, 0.5, group, "btn_sos", "sos", [&](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++sueltas;
            return true;
        });
        c.escribir(b);
        const auto caja = b.contentBounds();
        EXPECT_NEAR(caja.xMin, c.xMin, 1e-6);
        EXPECT_NEAR(caja.xMax, c.xMax, 1e-6);
        EXPECT_NEAR((caja.yMin + caja.yMax) / 2, c.yCentro, 1e-6);
        EXPECT_NEAR(b.width(), c.xMax - c.xMin, 1e-6);
        EXPECT_NEAR(b.alpha(), c.alpha, 1e-9);
        // The case's name selects this check, so a new case whose name begins with "anchorX" is
        // expected to read back 0 or 1.
        if (std::string(c.nombre).starts_with("anchorX")) {
            EXPECT_NEAR(b.anchorX(), std::string(c.nombre) == "anchorX 0" ? 0 : 1, 1e-9);
        }
        // Taps the middle of the box where it is now expected, so the touch area must have moved
        // along with the drawing.
        motor::touch::tap((c.xMin + c.xMax) / 2, c.yCentro);
        EXPECT_EQ(sueltas, 1);
        // The next case builds its button in the same group and at the same place, so this one
        // must not stay to be tapped.
        b.remove();
    }
}

// The button removes the group it was given, here the document, and leaves the other group alone.
TEST_F(ImageButtons, AcceptButtonOnlyClosesItsGroup) {
    auto screen = motor::display::newGroup();
    auto document = motor::display::newGroup();
    button::btn_aceptar(600, document, "pazysalvo");
    motor::touch::tap(384, 600);
    EXPECT_FALSE(document.alive());
    EXPECT_TRUE(screen.alive());
}

TEST_F(ImageButtons, LabelledImageButtonShrinksItsLabelPerByte) {
    button::BtnGenericoTexto(384, 500, 400, group, "btn_verde", "enviar", nullptr, "Enviar encuesta");
    motor::Object label = group.child(group.numChildren() - 1);
    // Here the size starts from the button's width of 400, and the 15 bytes of "Enviar encuesta"
    // take off 0.15: 36 - 0.15 = 35.85.
    EXPECT_NEAR(label.fontSize(), 0.09 * 400 - 0.15, 1e-9);
    EXPECT_EQ(label.fill(), (motor::Color{1, 1, 1, 1}));
}

}  // namespace
