/*
 * Checks text measurement: natural width, wrapping, fixed boxes, font choice and placement by
 * anchor. Sizes are read straight after creation or a setter, without advancing the clock, so
 * layout has to be up to date on each read. Expectations are mostly ratios and comparisons between
 * texts, because exact glyph widths depend on the font.
 */
#include <gtest/gtest.h>

#include "motor/scene/display.h"
#include "tests/support/engine_fixture.h"

using motor::Align;
using motor::display::newText;
using motor::display::TextOptions;

namespace {

class TextLayout : public obrix_test::EngineTest {
protected:
    // A width or height of 0 leaves that side to the text: no wrapping, or as tall as its lines
    // need.
    motor::Object text(const std::string& s, double width = 0, double height = 0, Align a = Align::Left,
                       double size = 26, const std::string& font = "Ubuntu-R") {
        TextOptions o;
        o.text = s;
        o.width = width;
        o.height = height;
        o.align = a;
        o.fontSize = size;
        o.font = font;
        return newText(o);
    }
};

TEST_F(TextLayout, WithoutWidthEachLineIsAsWideAsItRuns) {
    auto one = text("Turnos");
    auto two = text("Turnos\nTurnos confirmados");
    EXPECT_GT(one.width(), 0);
    EXPECT_GT(two.width(), one.width());
    // The widest line sets the width, while each line adds the same height whatever it contains.
    EXPECT_NEAR(two.height(), 2 * one.height(), 1e-9);
}

TEST_F(TextLayout, WidthWrapsAndHeightGrowsToFit) {
    const std::string para = "Un texto largo que no cabe en una sola linea y debe partirse en varias lineas";
    auto narrow = text(para, 200);
    auto wide = text(para, 600);
    EXPECT_DOUBLE_EQ(narrow.width(), 200);  // the box's width when one was given
    EXPECT_DOUBLE_EQ(wide.width(), 600);
    EXPECT_GT(narrow.height(), wide.height());
    // At least three lines; the small allowance absorbs rounding when it is exactly three.
    EXPECT_GT(narrow.height(), 3 * text("x").height() - 1e-9);
}

TEST_F(TextLayout, FixedHeightKeepsItsHeight) {
    // Four lines of size 26 need more than 40 units, yet the given height wins over the content.
    auto t = text("uno\ndos\ntres\ncuatro", 300, 40);
    EXPECT_DOUBLE_EQ(t.height(), 40);
}

TEST_F(TextLayout, MeasuredSizeScalesLinearlyWithFractionalSizes) {
    auto a = text("Horarios disponibles", 0, 0, Align::Left, 20);
    auto b = text("Horarios disponibles", 0, 0, Align::Left, 30.5);
    // The ratio is 1.525. Rounding sizes or glyph advances to whole pixels would break this
    // tolerance.
    EXPECT_NEAR(b.width() / a.width(), 30.5 / 20, 1e-6);
    EXPECT_NEAR(b.height() / a.height(), 30.5 / 20, 1e-6);
}

TEST_F(TextLayout, ChangesReLayOutAtOnce) {
    auto t = text("Hola");
    const double w = t.width();
    t.setText("Hola, bienvenido");
    EXPECT_GT(t.width(), w);
    const double h = t.height();
    t.setFontSize(52);
    // The size goes from the default 26 to 52, exactly double, and so must the height.
    EXPECT_NEAR(t.height(), 2 * h, 1e-6);
}

TEST_F(TextLayout, FontsDifferByWeightAndUnknownNamesFallBack) {
    const double regular = text("Ofertas disponibles", 0, 0, Align::Left, 26, "Ubuntu-R").width();
    const double bold = text("Ofertas disponibles", 0, 0, Align::Left, 26, "Ubuntu-B").width();
    const double light = text("Ofertas disponibles", 0, 0, Align::Left, 26, "Ubuntu-L").width();
    const double system = text("Ofertas disponibles", 0, 0, Align::Left, 26, "Arial-Nope").width();
    EXPECT_GT(bold, regular);
    EXPECT_LT(light, regular);
    EXPECT_GT(system, 0);
}

TEST_F(TextLayout, InvalidUtf8IsDrawnNotRejected) {
    // The explicit length keeps the string at three bytes, and text() must give back those same
    // bytes, unrepaired.
    auto t = text(std::string("Pe\xc3", 3));  // a cut in the middle of "ñ"
    EXPECT_TRUE(t.alive());
    EXPECT_GT(t.width(), 0);
    EXPECT_EQ(t.text(), std::string("Pe\xc3", 3));
}

TEST_F(TextLayout, AnchorPlacesTheBox) {
    auto t = text("Centro", 300);
    t.setPosition(384, 512);
    const auto b = t.contentBounds();
    // The default anchor is the centre, so the 300 wide box runs from 234 to 534; anchor (0, 0)
    // puts its top left corner on the position instead.
    EXPECT_NEAR(b.xMin, 384 - 150, 1e-9);
    EXPECT_NEAR(b.xMax, 384 + 150, 1e-9);
    t.setAnchor(0, 0);
    EXPECT_NEAR(t.contentBounds().xMin, 384, 1e-9);
    EXPECT_NEAR(t.contentBounds().yMin, 512, 1e-9);
}

}  // namespace
