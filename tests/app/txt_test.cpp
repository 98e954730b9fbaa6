/*
 * Checks where the text helpers put a text and in what size, font and colour, by reading the
 * display object that each one returns. The tests share a fixture that starts the engine, fixes
 * the global `fontsize` and opens a group for the texts. Sizes are expected as multiples of
 * `fontsize`, and positions are compared with the object's centre or its content bounds, depending
 * on how the helper takes its coordinates.
 */
#include <gtest/gtest.h>

#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/stage/screen.h"
#include "tests/support/engine_fixture.h"

namespace {

class Txt : public obrix_test::EngineTest {
protected:
    // The engine comes first, since the group is made in it, and `fontsize` is set before a test
    // works out its expected sizes from it.
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        group = motor::display::newGroup();
    }
    motor::Object group;
};

// Only the text, the y and the group are given; what is checked besides them comes from the
// defaults.
TEST_F(Txt, DefaultsGiveACentredBoxInTheSmallSizeAndGrey) {
    auto t = txt::texto("Hola", std::nullopt, 300, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt, std::nullopt, group);
    const double W = motor::screen::safeWidth();
    EXPECT_DOUBLE_EQ(t.width(), 0.81 * W);
    EXPECT_DOUBLE_EQ(t.x(), 384);
    EXPECT_DOUBLE_EQ(t.y(), 300);
    EXPECT_DOUBLE_EQ(t.fontSize(), 0.10 * fontsize);
    EXPECT_EQ(t.fill(), (motor::Color{0.3, 0.3, 0.3, 1}));
    EXPECT_EQ(t.parent(), group);
}

// x names the edge or the centre that the alignment asks for, and the box is moved by half its
// width: left at 100 with a width of 300 has its centre at 250, right at 700 with 0.8 W at 700 -
// 0.4 W. An unknown alignment, or none, takes x as the centre.
TEST_F(Txt, PlacementByAlignment) {
    const double W = motor::screen::safeWidth();
    struct Case {
        txt::Opcional x;
        txt::Nombre align;
        double width;
        double expectedCentre;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "left", 300, 384},  // no x: centred whatever the alignment
        {100, "left", 300, 250},
        {700, "right", 0.8 * W, 700 - 0.4 * W},
        {200, "center", 300, 200},
        {200, std::nullopt, 300, 200},
        {200, "otra", 300, 200},
    };
    for (const auto& c : cases) {
        auto t = txt::texto("Texto", c.x, 0, c.width, std::nullopt, c.align, 2, "R", "verde", group);
        EXPECT_NEAR(t.x(), c.expectedCentre, 1e-9) << (c.align ? *c.align : "none");
    }
}

TEST_F(Txt, SizeCodesFontsAndColours) {
    struct Case {
        txt::Opcional code;
        double expected;
    };
    // Some codes stand for a share of `fontsize`, and two of them may share one (16 and 10). 13
    // and 30 come back unchanged, as sizes in their own right.
    for (const auto& c : std::vector<Case>{{16, 0.48 * fontsize},
                                           {10, 0.48 * fontsize},
                                           {4, 0.80 * fontsize},
                                           {13, 13},
                                           {30, 30},
                                           {std::nullopt, 0.10 * fontsize}})
        EXPECT_DOUBLE_EQ(txt::setTam(c.code), c.expected);
    EXPECT_EQ(txt::setFont("L"), "Ubuntu-L");
    // An unknown font code gives an empty name and no error.
    EXPECT_EQ(txt::setFont("X"), "");
    // Colours are compared in pairs: a name against the code it must equal, and "grisOscuro"
    // against a text given no colour.
    auto naranja = txt::texto("a", 0, 0, 10, 0, "left", 2, "R", "naranja", group);
    auto ed5a34 = txt::texto("a", 0, 0, 10, 0, "left", 2, "R", "ED5A34", group);
    auto white = txt::texto("a", 0, 0, 10, 0, "left", 2, "R", "white", group);
    auto oscuro = txt::texto("a", 0, 0, 10, 0, "left", 2, "R", "grisOscuro", group);
    auto none = txt::texto("a", 0, 0, 10, 0, "left", 2, "R", std::nullopt, group);
    EXPECT_EQ(naranja.fill(), ed5a34.fill());
    EXPECT_EQ(white.fill(), (motor::Color{1, 1, 1, 1}));
    EXPECT_EQ(oscuro.fill(), none.fill());
}

TEST_F(Txt, CentredTextShrinksOnceAboveFiftyUnitsAndKeepsItsTop) {
    const std::string largo =
        "Recuerda completar tu registro para que los negocios puedan ver tu perfil y solicitar tus servicios";
    // 0.585 is 0.65 x 0.9, a single cut of a tenth. The y given is the top, so after the shrink
    // the centre less half the new height must still be 200. The short text stays under 50 units
    // and keeps its 40.
    auto t = txt::textoCentrado(largo, 384, 200, 0.65 * fontsize, group, "", "Ubuntu-R", 9 * fontsize, 0);
    EXPECT_NEAR(t.fontSize(), 0.585 * fontsize, 1e-9);
    EXPECT_NEAR(t.y() - t.height() / 2, 200, 1e-9);
    auto corto = txt::textoCentrado2("Corto", 384, 200, 40, group, "", "Ubuntu-R");
    EXPECT_LT(corto.height(), 50);
    EXPECT_DOUBLE_EQ(corto.fontSize(), 40);
}

// These helpers take x as an edge of the text itself, so the content bounds are checked and not
// the centre.
TEST_F(Txt, FixedStylePlacementByEdges) {
    auto left = txt::textoAliIzquierda("Izquierda", 100, 50, 20, group, "t1", "Ubuntu-R");
    EXPECT_NEAR(left.contentBounds().xMin, 100, 1e-9);
    EXPECT_NEAR(left.contentBounds().yMin, 50, 1e-9);
    EXPECT_EQ(left.id(), "t1");
    auto right = txt::textoAliDerecha("Derecha", 600, 50, 20, group, "", "Ubuntu-R");
    EXPECT_NEAR(right.contentBounds().xMax, 600, 1e-9);
    auto blanco = txt::textoAliIzquierdaBlanco("Blanco", 100, 80, 200, group, "", "Ubuntu-R", 20);
    EXPECT_DOUBLE_EQ(blanco.width(), 200);
    EXPECT_NEAR(blanco.contentBounds().xMin, 100, 1e-9);
    auto gen = txt::textoGenerico("G", "Ubuntu-B", 20, 100, 0, "right", 300, 300, group);
    // Here "right" does not shift the box: its x stays at the 300 given.
    EXPECT_DOUBLE_EQ(gen.x(), 300);
    EXPECT_EQ(gen.fill(), (motor::Color{0, 0, 0, 1}));
}

}  // namespace
