/*
 * Checks the icons, star rows, frames and shapes that the icono functions draw, by reading back
 * the display objects they leave in a group. The base fixture starts the engine, sets fontsize,
 * from which many of the sizes derive, and supplies that group. Selectable star rows are driven
 * with simulated taps and drags, and their outcome is read both from the drawn stars and from
 * valoresFormulario. Icons that keep a picture's proportions are measured against pictures
 * generated in a folder that stands in as the resource root for the length of a test.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <optional>
#include <variant>

#include "Vista/icono.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

using motor::Color;
using motor::Kind;
using motor::Object;

const Color kBlanco{1, 1, 1, 1};

class Iconos : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the engine's start; BackArrowFollowsTheVisibleLeftEdge repeats this order
        // after each restart.
        fijarFontsize();
        group = motor::display::newGroup();
    }
    motor::Object group;
};

// Looks at direct children only and keeps their drawing order, which the tests rely on when they
// index the result.
std::vector<Object> hijos(Object g, Kind kind) {
    std::vector<Object> out;
    for (int i = 0; i < g.numChildren(); ++i)
        if (g.child(i).kind() == kind) out.push_back(g.child(i));
    return out;
}

// The filled-star groups a selectable row's taps left in its group (the row's own parts are
// hit areas and images).
std::vector<Object> gruposLlenos(Object g) { return hijos(g, Kind::Group); }

// An empty result means that nothing is stored under the name, which keeps "no choice made" apart
// from a stored 0.
std::optional<double> valor(const std::string& nombre) {
    auto v = valoresFormulario::get(nombre);
    if (!v) return std::nullopt;
    return v->asNumber();
}

// The rating is cut to its whole part and held between 0 and 5: 4.9 fills four stars, 7.0 fills
// five and -2.0 none. Text is read as a number, and text that is not one fills none.
TEST_F(Iconos, ReadOnlyRowFillsOneStarPerWholeUnit) {
    struct Case {
        std::variant<double, std::string> rating;
        int filled;
    };
    const std::vector<Case> cases = {{4.0, 4}, {std::string("3"), 3}, {4.9, 4},  {0.0, 0},
                                     {3.5, 3}, {0.99, 0},            {7.0, 5}, {-2.0, 0},
                                     {std::string("bueno"), 0},       {std::string(""), 0}};
    for (const auto& c : cases) {
        Object screen = motor::display::newGroup();
        // The visit hands the rating on as the double or the string it holds, so both forms face
        // the same checks.
        const double next = std::visit(
            [&](const auto& r) { return icono::estrellasCentradas(384, 200, r, 40, screen); }, c.rating);
        ASSERT_EQ(screen.numChildren(), 1);  // the row is one group
        const auto images = hijos(screen.child(0), Kind::Image);
        // The five empty stars come first and the filled ones after them, so a rating of 4 leaves
        // nine images and the filled stars start at index 5.
        ASSERT_EQ(images.size(), 5u + c.filled) << c.filled;
        for (int i = 0; i < 5; ++i) {
            // The third star sits on the given x of 384, which puts the first at 384 - 2 x 40 =
            // 304.
            EXPECT_DOUBLE_EQ(images[i].x(), 304 + 40 * i);
            EXPECT_DOUBLE_EQ(images[i].y(), 200);
            EXPECT_DOUBLE_EQ(images[i].width(), 40);
        }
        for (int i = 0; i < c.filled; ++i) {
            const Object star = images[5 + i];
            EXPECT_DOUBLE_EQ(star.x(), 304 + 40 * i);
            EXPECT_DOUBLE_EQ(star.width(), 34);
            EXPECT_DOUBLE_EQ(star.height(), 34);
        }
        // The return value is the x of the slot after the last filled star: 464 for four stars,
        // and 304, the first slot, for none.
        EXPECT_DOUBLE_EQ(next, 304 + 40 * c.filled);
        screen.remove();
    }
}

// A selectable row of size 40 at x 384: stars centred at 304, 344, 384, 424, 464, each 34 wide.
class FilaSeleccionable : public Iconos {
protected:
    void SetUp() override {
        Iconos::SetUp();
        // Cleared here and again in each case of the longer tests, so that a missing value proves
        // the row wrote nothing.
        valoresFormulario::remove("calificacion");
    }
    // The key names the row and comes back as the result; the variable is the valoresFormulario
    // name that a tap writes to.
    std::string fila(Object g, double y, const std::string& key, const std::string& variable) {
        return icono::estrellasCentradasSeleccionables(384, y, 5, 40, g, key, variable);
    }
    // Stars count from 1, so centro(1) is 304 and centro(3) is 384.
    static double centro(int star) { return 304 + 40 * (star - 1); }
};

// Each star reaches 17 to either side of its centre, which leaves gaps of 6. From the third star
// at 384, +15 is still inside it, +19 lands at 403 in the gap between 401 and 407, +25 lands at
// 409 on the fourth, and -25 at 359 on the second.
TEST_F(FilaSeleccionable, ATapSelectsTheStarUnderTheFingerAndTheGapsSelectNothing) {
    struct Case {
        double fromThird;
        std::optional<int> chosen;
    };
    for (const auto& c : std::vector<Case>{{5, 3}, {15, 3}, {-15, 3}, {19, std::nullopt}, {25, 4}, {-25, 2}}) {
        Object screen = motor::display::newGroup();
        valoresFormulario::remove("calificacion");
        EXPECT_EQ(fila(screen, 300, "califica1", "calificacion"), "califica1");
        EXPECT_TRUE(gruposLlenos(screen).empty());
        EXPECT_FALSE(valoresFormulario::get("calificacion"));  // drawing writes nothing

        motor::touch::tap(centro(3) + c.fromThird, 300);
        const auto llenos = gruposLlenos(screen);
        if (!c.chosen) {
            EXPECT_TRUE(llenos.empty()) << c.fromThird;
            EXPECT_FALSE(valoresFormulario::get("calificacion")) << c.fromThird;
        } else {
            ASSERT_EQ(llenos.size(), 1u) << c.fromThird;
            // Has to stop the test on a wrong count, because the loop below indexes the children
            // up to the chosen star.
            ASSERT_EQ(llenos[0].numChildren(), *c.chosen);
            for (int i = 0; i < *c.chosen; ++i) {
                EXPECT_DOUBLE_EQ(llenos[0].child(i).x(), centro(i + 1));
                EXPECT_DOUBLE_EQ(llenos[0].child(i).width(), 34);
            }
            EXPECT_EQ(valor("calificacion"), *c.chosen);
            EXPECT_EQ(screen.child(screen.numChildren() - 1), llenos[0]);  // above the row
        }
        // The next case draws its row at the same place, so this one has to be gone before the
        // next tap.
        screen.remove();
    }
}

// The second tap is lower than the first on purpose: if the earlier group of four stayed, it would
// still show behind the new two.
TEST_F(FilaSeleccionable, ARetapReplacesTheFilledStars) {
    fila(group, 300, "califica1", "calificacion");
    motor::touch::tap(centro(4), 300);
    motor::touch::tap(centro(2), 300);
    const auto llenos = gruposLlenos(group);
    ASSERT_EQ(llenos.size(), 1u);
    EXPECT_EQ(llenos[0].numChildren(), 2);
    EXPECT_EQ(valor("calificacion"), 2);
}

// The third tap goes back to the upper row after the lower one was used. If the rows shared one
// record of the last filled group, that tap would take away the lower row's stars and leave the
// upper row with two groups.
TEST_F(FilaSeleccionable, TwoRowsWithTheirOwnKeysKeepApart) {
    valoresFormulario::remove("calificacion2");
    Object arriba = motor::display::newGroup(group);
    Object abajo = motor::display::newGroup(group);
    fila(arriba, 300, "califica1", "calificacion");
    fila(abajo, 500, "califica2", "calificacion2");
    motor::touch::tap(centro(4), 300);
    motor::touch::tap(centro(2), 500);
    motor::touch::tap(centro(5), 300);
    ASSERT_EQ(gruposLlenos(arriba).size(), 1u);
    ASSERT_EQ(gruposLlenos(abajo).size(), 1u);
    EXPECT_EQ(gruposLlenos(arriba)[0].numChildren(), 5);
    EXPECT_EQ(gruposLlenos(abajo)[0].numChildren(), 2);
    EXPECT_EQ(valor("calificacion"), 5);
    EXPECT_EQ(valor("calificacion2"), 2);
}

// A vertical move of 10 still counts as a tap, while 15 scrolls the view and chooses nothing. A
// sideways move of 30 does not scroll either, and it chooses star 3, where the finger went down,
// although it ends at 414, over star 4.
TEST_F(FilaSeleccionable, DragsBeyondTheThresholdScrollTheListInstead) {
    struct Case {
        bool intoViewObject;  // the row given the view's own object rather than its content
        double dx, dy;
        std::optional<int> chosen;
        double scrolled;
    };
    const std::vector<Case> cases = {{false, 0, 15, std::nullopt, 15}, {true, 0, 15, std::nullopt, 15},
                                     {false, 0, -15, std::nullopt, -15}, {false, 0, 10, 3, 0},
                                     {false, 30, 0, 3, 0},               {true, 0, 0, 3, 0}};
    for (const auto& c : cases) {
        valoresFormulario::remove("calificacion");
        motor::widgets::ScrollViewOptions o;
        o.parent = group;
        // With momentum the content could move on after the release, and the exact positions below
        // would not hold.
        o.momentum = false;
        auto view = motor::widgets::ScrollView::create(o);
        // The tall rectangle gives the content enough height to stand at -100 and move 15 either
        // way.
        view.insert(motor::display::newRect({}, 384, 1500, 700, 3000));
        fila(c.intoViewObject ? view.object() : view.content(), 400, "califica1", "calificacion");
        view.scrollToPosition(-100);  // the row now shows at y 300

        motor::touch::drag(centro(3), 300, centro(3) + c.dx, 300 + c.dy);
        // The stars are looked for in the content in both variants, so a row given the view's own
        // object has to end up there too, or it would not scroll with the list.
        const auto llenos = gruposLlenos(view.content());
        // Two empty optionals compare equal, so this one line covers both a choice and the lack of
        // one.
        EXPECT_EQ(valor("calificacion"), c.chosen) << c.dx << "," << c.dy;
        EXPECT_EQ(llenos.size(), c.chosen ? 1u : 0u) << c.dx << "," << c.dy;
        // The content follows the whole drag, 15 for 15; the distance used up by the threshold is
        // not taken off.
        EXPECT_DOUBLE_EQ(view.contentPosition(), -100 + c.scrolled) << c.dx << "," << c.dy;
        view.remove();
    }
}

// Icons sized from the image's own size, against pictures of known sizes made here.
class IconosMedidos : public Iconos {
protected:
    void SetUp() override {
        Iconos::SetUp();
        // Test cases run as parallel processes: each makes its own folder.
        const std::string root = obrix_test::freshDir(
            std::string("icono-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The pictures are deliberately not square, some wide and some tall, so that a mix-up of
        // width and height shows in the measured sizes.
        imagen(root + "/Imagenes/transporte/7_on.png", 100, 40);
        imagen(root + "/Imagenes/transporte/7_off.png", 40, 100);
        imagen(root + "/Imagenes/ojo.png", 30, 90);
        imagen(root + "/Imagenes/icono_habilidad_on.png", 80, 20);
        imagen(root + "/Imagenes/icono_casa.png", 30, 20);
        imagen(root + "/Imagenes/icono_cambiar.png", 40, 20);
        // The root is shared state outside the fixture, which is why TearDown has to point it back
        // at the app's own folder.
        motor::files::setResourceRoot(root);
        const std::string temp = motor::files::directoryPath(motor::Directory::Temporary);
        // Flag pictures are read from the temporary folder, not from the resource root.
        imagen(temp + "/idiomaEN.png", 200, 100);
        imagen(temp + "/idiomaFR.png", 50, 100);
    }
    void TearDown() override {
        motor::files::setResourceRoot(OBRIX_SOURCE_DIR "/app");
        Iconos::TearDown();
    }
    // A failed ASSERT returns from this helper only; the failure is recorded, but SetUp goes on
    // with the next picture. The folder is made first because QImage::save does not create one.
    static void imagen(const std::string& path, int w, int h) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(QColor(10, 120, 200));
        const QString p = QString::fromStdString(path);
        QDir().mkpath(QFileInfo(p).path());
        ASSERT_TRUE(img.save(p));
    }
};

// A given width sets the height by proportion: 100x40 at 50 gives 50x20, and 40x100 gives 50x125.
// Flags fit into a square instead, so at 60 the wide one is 60x30 and the tall one 30x60. A factor
// scales both sides: 30x20 at 1.5 is 45x30.
TEST_F(IconosMedidos, WidthFitAndFactorIconsKeepTheImagesProportions) {
    struct Case {
        const char* what;
        Object icon;
        double x, w, h;
    };
    // The icons are drawn while this list is built, and a braced list is evaluated from left to
    // right, so the casa row can pick up the group's last child right after drawing it. For the
    // two left-edge rows the given 200 is the edge, not the centre: a width of 60 centres at 230,
    // and a width of 36 at 218.
    const std::vector<Case> cases = {
        {"transporte on 50", icono::icono_transporte_on(200, 300, "7", 50, group), 200, 50, 20},
        {"transporte off 50", icono::icono_transporte_off(200, 300, "7", 50, group), 200, 50, 125},
        {"habilidad 40", icono::icono_habilidad_on(200, 300, 40, group), 200, 40, 10},
        {"idioma 200x100 at 60", icono::imagenIdioma("EN", 200, 300, 60, group), 200, 60, 30},
        {"idioma 50x100 at 60", icono::imagenIdioma("FR", 200, 300, 60, group), 200, 30, 60},
        {"ojo 30x90 at 45", icono::ojo(200, 300, 45, group), 200, 15, 45},
        {"generico x1.5", icono::icono_generico(200, 300, 1.5, group, "icono_casa"), 200, 45, 30},
        {"casa left edge", (icono::casaEnPositivo(200, 300, 2, group), group.child(group.numChildren() - 1)), 230,
         60, 40},
        {"crear_icono left edge", icono::crear_icono("icono_cambiar", 200, 300, group), 218, 36, 18},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.icon) << c.what;
        EXPECT_EQ(c.icon.kind(), Kind::Image) << c.what;
        EXPECT_DOUBLE_EQ(c.icon.x(), c.x) << c.what;
        EXPECT_DOUBLE_EQ(c.icon.y(), 300) << c.what;
        EXPECT_DOUBLE_EQ(c.icon.width(), c.w) << c.what;
        EXPECT_DOUBLE_EQ(c.icon.height(), c.h) << c.what;
    }
    // This reads the crear_icono row, so that row has to stay last in the list.
    EXPECT_DOUBLE_EQ(cases.back().icon.alpha(), 0.5);
}

// A name without a picture gives a null object and leaves the group as it was, with no half-built
// parts in it. icono_like takes no name, but its picture is not among those made for this folder.
TEST_F(IconosMedidos, MissingOrForeignNamesDrawNothingButFlagsKeepTheirPlace) {
    const int before = group.numChildren();
    EXPECT_TRUE(icono::icono_transporte_on(200, 300, "9", 50, group).isNull());
    EXPECT_TRUE(icono::icono_transporte_on(200, 300, "../../Imagenes/ojo", 50, group).isNull());
    EXPECT_TRUE(icono::icono_generico(200, 300, 1, group, "no_existe").isNull());
    EXPECT_TRUE(icono::icono_like(200, 300, 40, group).isNull());
    EXPECT_EQ(group.numChildren(), before);

    // The system may clear the temporary folder; a code from outside never leaves it.
    for (const std::string code : {"DE", "../idiomaEN", ""}) {
        Object tile = icono::imagenIdioma(code, 200, 300, 60, group);
        ASSERT_TRUE(tile) << code;
        EXPECT_NE(tile.kind(), Kind::Image) << code;
        EXPECT_DOUBLE_EQ(tile.x(), 200);
        EXPECT_DOUBLE_EQ(tile.y(), 300);
        EXPECT_DOUBLE_EQ(tile.width(), 60);
    }
}

TEST_F(Iconos, BackArrowFollowsTheVisibleLeftEdge) {
    for (const std::string profile : {"phone", "tablet"}) {
        // The fixture has already started an engine, so it is stopped before each profile starts
        // its own. The group made in SetUp belongs to that first engine, and the arrow is
        // therefore drawn without a parent.
        TearDown();
        startEngine(profile);
        fijarFontsize();
        if (profile == "phone") {
            EXPECT_GT(limites::left(), 0);  // a tall phone is cropped at the sides
        }
        Object arrow = icono::icono_regresar(fontsize, 40, 99, {});
        ASSERT_TRUE(arrow) << profile;
        // The x passed in counts from the visible left edge, not from 0, so a cropped screen still
        // shows the arrow.
        EXPECT_DOUBLE_EQ(arrow.x(), limites::left() + fontsize) << profile;
        EXPECT_DOUBLE_EQ(arrow.y(), 40);
        EXPECT_DOUBLE_EQ(arrow.width(), fontsize * 0.5);
        EXPECT_DOUBLE_EQ(arrow.height(), fontsize * 0.5);
    }
}

TEST_F(Iconos, FixedSizeIconsAndTheShadow) {
    Object logo = icono::icono_logo(384, 200, 100, group);
    Object album = icono::album_vacio(384, 400, 50, group);
    Object sombra = icono::sombra(384, 600, 300, 100, group);
    ASSERT_TRUE(logo && album && sombra);
    EXPECT_DOUBLE_EQ(logo.width(), 110);
    EXPECT_DOUBLE_EQ(logo.height(), 100);
    EXPECT_DOUBLE_EQ(album.width(), 60);
    EXPECT_DOUBLE_EQ(album.height(), 50);
    EXPECT_DOUBLE_EQ(sombra.x(), 384 + 0.05 * fontsize);
    EXPECT_DOUBLE_EQ(sombra.y(), 600 + 0.05 * fontsize);
    EXPECT_DOUBLE_EQ(sombra.width(), 300 + 0.18 * fontsize);
    EXPECT_DOUBLE_EQ(sombra.height(), 100 + 0.18 * fontsize);
}

// The two name tables differ: "verde" is half transparent as a frame but solid as a disc, and an
// unknown name falls back to solid red for a frame and to white for a disc.
TEST_F(Iconos, ShapeColoursFollowTheirNameTables) {
    const Color rojo = Color::rgb255(237, 90, 52);
    const Color verde = Color::rgb255(43, 165, 151);
    // Takes the colour by value, so rojo and verde themselves stay solid.
    auto alpha = [](Color c, double a) {
        c.a = a;
        return c;
    };
    struct Frame {
        std::string name;
        Color stroke;
    };
    for (const auto& c : std::vector<Frame>{{"negro", {0, 0, 0, 1}},
                                            {"grisClaro", Color::rgb255(82, 82, 84)},
                                            {"verde", alpha(verde, 0.5)},
                                            {"ED5A34", alpha(rojo, 0.5)},
                                            {"grisClaroL", Color::rgb255(230, 230, 230, 0.5)},
                                            {"crema", Color::rgb255(243, 242, 241, 0.5)},
                                            {"azul", rojo},
                                            {"", rojo}}) {
        Object r = icono::RectanguloRedondeadoGenerico(384, 300, 200, 80, 6, c.name, group);
        EXPECT_EQ(r.strokeColor(), c.stroke) << c.name;
        EXPECT_DOUBLE_EQ(r.strokeWidth(), 2) << c.name;
        EXPECT_EQ(r.fill(), kBlanco) << c.name;
    }
    struct Disc {
        std::string name;
        Color fill;
    };
    for (const auto& c : std::vector<Disc>{{"rojoClaro", alpha(rojo, 0.5)},
                                           {"rojo", rojo},
                                           {"verdeClaro", alpha(verde, 0.5)},
                                           {"verde", verde},
                                           {"E9AE34", Color::rgb255(233, 174, 52)},
                                           {"E6E6E6", Color::rgb255(230, 230, 230)},
                                           {"morado", kBlanco}}) {
        Object d = icono::BottonCircle(384, 300, 60, 30, 20, group, c.name);
        EXPECT_EQ(d.fill(), c.fill) << c.name;
        EXPECT_DOUBLE_EQ(d.width(), 60) << c.name;  // the disc stretched to width x height
        EXPECT_DOUBLE_EQ(d.height(), 30) << c.name;
    }
    EXPECT_EQ(icono::lineaColor(0, 0, 100, 0, group, "3F3F3F").strokeColor(), Color::rgb255(63, 63, 63));
    EXPECT_EQ(icono::linea(0, 0, 100, 0, group).strokeColor(), Color::rgb255(81, 81, 81));
    EXPECT_DOUBLE_EQ(icono::linea(0, 0, 100, 0, group).strokeWidth(), 2);
}

TEST_F(Iconos, FixedShapesTakeTheirSizesFromTheLayoutUnit) {
    const double W = 10 * fontsize;
    Object rojo = icono::RectanguloRedondeadoRojo(384, 300, group);
    EXPECT_DOUBLE_EQ(rojo.width(), 0.85 * W);
    EXPECT_DOUBLE_EQ(rojo.height(), 1.1 * fontsize);
    EXPECT_DOUBLE_EQ(rojo.strokeWidth(), 2);
    Object verde = icono::RectanguloRedondeadoVerde(384, 300, group);
    EXPECT_EQ(verde.strokeColor(), Color::rgb255(43, 165, 151));
    EXPECT_DOUBLE_EQ(verde.strokeWidth(), 3);

    Object check = icono::CheckOff(100, 100, 30, group);
    EXPECT_EQ(check.strokeColor(), Color::rgb255(150, 150, 153));
    EXPECT_DOUBLE_EQ(check.strokeWidth(), 0.05 * fontsize);
    Object code = icono::rectangleCode(100, 100, 0, group, 50);
    EXPECT_DOUBLE_EQ(code.width(), 50);
    EXPECT_DOUBLE_EQ(code.strokeWidth(), 0.045 * fontsize);
    Object backdrop = icono::rectangleBorderWhite(384, 500, 600, 100, group, 2);
    EXPECT_EQ(backdrop.fill(), Color::rgb255(255, 255, 255, 0.5));
    EXPECT_EQ(backdrop.strokeColor(), Color::rgb255(255, 255, 255, 0.05));

    // The chevron: its open ends 0.6 units of fontsize apart, 0.297 left of the tip, centred.
    Object chevron = icono::icono_Flecha_siguiente(700, 400, 0, group);
    // These bounds include the stroke, which is why 4 comes off the width and the height before
    // they are compared.
    const auto b = chevron.contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 700, 1e-9);
    EXPECT_NEAR((b.yMin + b.yMax) / 2, 400, 1e-9);
    EXPECT_NEAR(b.width() - 4, std::sqrt(3.0) * 0.6 / 3.5 * fontsize, 1e-9);  // stroke 4 wide
    EXPECT_NEAR(b.height() - 4, 0.6 * fontsize, 1e-9);

    // The shift-list highlight: a faint frame and its green label at the right.
    icono::iconoCuadradoVerde(384, 600, 400, 120, group, "Prolongación");
    // The function's parts are found by their place at the end of the group: the label is last and
    // the faint frame just before it.
    Object label = group.child(group.numChildren() - 1);
    EXPECT_EQ(label.kind(), Kind::Text);
    EXPECT_EQ(label.text(), "Prolongación");
    EXPECT_EQ(label.fill(), Color::rgb255(43, 165, 151));
    // The frame's right edge is 384 + 400 / 2 = 584. The label's own right edge is what is pinned,
    // so a longer text grows to the left.
    EXPECT_NEAR(label.x() + label.width() / 2, 584 - 0.4 * fontsize, 1e-9);
    EXPECT_DOUBLE_EQ(label.y(), 600 - 0.8 * fontsize);
    EXPECT_DOUBLE_EQ(group.child(group.numChildren() - 2).alpha(), 0.3);
}

// The three builders return different things: buttonTextField the hit area, buttonTextField2 the
// visible frame, and buttonTextFieldPass a group that holds both parts and records its place in
// the properties X and Y.
TEST_F(Iconos, FieldFramesLayAHitAreaOverTheFrame) {
    int taps = 0;
    auto contar = [&taps](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) ++taps;
        return true;
    };
    Object area = icono::buttonTextField(contar, 384, 200, 60, 300, 8, 2, group, "campo");
    EXPECT_EQ(area.id(), "campo");
    EXPECT_DOUBLE_EQ(area.width(), 600);  // the hit area is twice the frame's width
    EXPECT_DOUBLE_EQ(group.child(0).alpha(), 0.1);

    Object frame = icono::buttonTextField2(contar, 384, 400, 60, 300, 8, 2, group, "opcion");
    EXPECT_EQ(frame.kind(), Kind::RoundedRect);
    EXPECT_DOUBLE_EQ(frame.strokeColor().a, 0.5);
    EXPECT_DOUBLE_EQ(frame.alpha(), 1);

    Object box = icono::buttonTextFieldPass(contar, 300, 600, 80, 80, 8, 2, group, "digito");
    EXPECT_EQ(box.parent(), group);
    EXPECT_DOUBLE_EQ(box.prop("X").asNumber(), 300);
    EXPECT_DOUBLE_EQ(box.prop("Y").asNumber(), 600);
    ASSERT_EQ(box.numChildren(), 2);
    EXPECT_FALSE(box.child(0).isVisible());

    // The frame ends at 384 + 150 = 534 and the doubled area at 684, so a tap at 674 can only
    // reach the area.
    motor::touch::tap(384 + 290, 200);  // the outer part of the doubled area
    motor::touch::tap(384, 400);
    motor::touch::tap(300, 600);  // the hidden frame does not hide the area
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(motor::touch::hitTest(300, 600).id(), "digito");
}

// The alert stays pending until its button is pressed, and the press has to leave the list empty.
TEST_F(Iconos, NotificationShowsTheMessageUnderAnEmptyTitle) {
    icono::notificacion("El campo de E-mail se encuentra vacío.");
    auto alerts = motor::native::pendingAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "");
    EXPECT_EQ(alerts[0].message, "El campo de E-mail se encuentra vacío.");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Aceptar"});
    EXPECT_TRUE(motor::native::pressAlertButton("Aceptar"));
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
}

}  // namespace
