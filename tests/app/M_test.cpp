/*
 * Checks the screen frame drawn by M: title bars, backgrounds, the banner and the scroll view that
 * M hands out. The fixture starts an engine for a device profile, sets the font size and makes an
 * empty group; the tests draw into that group and read back kinds, positions and sizes by child
 * index, so drawing order is part of what they pin down. Switching profile restarts the engine,
 * after which objects made earlier must not be used. Later tests drive taps and drags through the
 * touch layer, and the last one saves pictures of the whole frame.
 */
#include "Vista/M.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "Vista/icono.h"
#include "Vista/panel.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/detail/node.h"
#include "motor/native/text_input.h"
#include "motor/render/screenshot.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "propiedades.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

using motor::Color;
using motor::Kind;
using motor::Object;
using motor::widgets::ScrollView;

const Color kBlanco{1, 1, 1, 1};

class Marco : public obrix_test::EngineTest {
protected:
    // The engine comes first because the group is created on its scene; the font size is set
    // before anything is drawn because several expected sizes are multiples of it.
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        group = motor::display::newGroup();
    }
    // Restarts the engine on another device in the middle of a test. The font size and the group
    // are made anew, since both belong to the engine that was just torn down; handles taken before
    // the call are stale. The new engine is ended by the fixture's ordinary TearDown.
    void perfil(const std::string& nombre) {
        TearDown();
        startEngine(nombre);
        fijarFontsize();
        group = motor::display::newGroup();
    }
    // Walks the direct children from index 0 upwards, so the result is the drawing order; what
    // lies inside a nested group is not listed.
    std::vector<Kind> tipos() const {
        std::vector<Kind> k;
        for (int i = 0; i < group.numChildren(); ++i) k.push_back(group.child(i).kind());
        return k;
    }
    Object group;
};

// The bar's size rule and its top edge on each device: only a screen lower than 1000 units
// narrows it, and only a platform with a status bar moves it down.
TEST_F(Marco, TitleBarGeometryOnEachDevice) {
    struct Case {
        const char* profile;
        double W;
        double barWidth;
        double barTop;
    };
    // The height fills the 1024 units, so one point is 1024 / 844 units and 390 points show about
    // 473.2 of the 768 units.
    const double phoneW = 390.0 * 1024 / 844;  // a 390 x 844 phone, cropped at the sides
    // In the last row 768 units over 600 points give 1.28 units a point: 700 points are 896 units,
    // and half of the missing 128 is the 64 at the top. Being under 1000 units high, that screen
    // gets a bar of 0.7 * 768 = 537.6.
    const std::vector<Case> cases = {
        {"phone", phoneW, phoneW, 0},
        {"phone-ios", phoneW, phoneW, 47.0 * 1024 / 844},  // the bar starts under the status bar
        {"tablet", 768, 768, 0},
        // 600 x 700 points: 896 units high, the top 64 cropped away; the bar comes down to the
        // visible top edge so that it and its controls show.
        {"wide", 768, 0.7 * 768, 64},
    };
    for (const auto& c : cases) {
        perfil(c.profile);
        // Stops here if the profile does not have the expected width, because the bar's height
        // below is worked out from it.
        ASSERT_NEAR(propiedades::width(), c.W, 1e-9) << c.profile;
        Object bar = M::fondoyBarra("Turnos", group);
        // Must hold before the children are read by index: background 0, bar 1, title 2.
        ASSERT_EQ(tipos(), (std::vector<Kind>{Kind::Rect, Kind::Image, Kind::Text})) << c.profile;
        EXPECT_NEAR(bar.width(), c.barWidth, 1e-9) << c.profile;
        // The height stays a tenth of the full width even where the bar is narrowed: 76.8 units on
        // "wide", not 53.76.
        EXPECT_NEAR(bar.height(), 0.1 * c.W, 1e-9) << c.profile;
        EXPECT_DOUBLE_EQ(bar.x(), 384) << c.profile;
        // Positions are centres, so half the height is taken off to get the top edge; on "wide"
        // the centre lies at 64 + 38.4 = 102.4.
        EXPECT_NEAR(bar.y() - bar.height() / 2, c.barTop, 1e-9) << c.profile;

        Object fondo = group.child(0);
        EXPECT_EQ(fondo.fill(), kBlanco);
        EXPECT_DOUBLE_EQ(fondo.width(), motor::screen::safeWidth()) << c.profile;
        EXPECT_DOUBLE_EQ(fondo.height(), 2 * motor::screen::safeHeight()) << c.profile;

        Object titulo = group.child(2);
        EXPECT_EQ(titulo.text(), "Turnos");
        EXPECT_EQ(titulo.fill(), kBlanco);
        EXPECT_DOUBLE_EQ(titulo.fontSize(), 28) << c.profile;  // fixed, whatever fontsize is
        EXPECT_EQ(titulo.node()->text->font, "Ubuntu-M");
        EXPECT_DOUBLE_EQ(titulo.x(), 384);
        EXPECT_DOUBLE_EQ(titulo.y(), bar.y()) << c.profile;
    }
}

TEST_F(Marco, HeaderVariantsDrawTheirOwnPartsInOrder) {
    struct Case {
        const char* what;
        // The header functions share this signature, which lets one loop run them; a variant with
        // other parameters needs its own test.
        Object (*draw)(const std::string&, Object);
        std::vector<Kind> parts;
    };
    const std::vector<Case> cases = {
        {"fondoyBarra", M::fondoyBarra, {Kind::Rect, Kind::Image, Kind::Text}},
        {"fondoBarra: the screen underneath stays visible", M::fondoBarra, {Kind::Image, Kind::Text}},
        {"fondoBarraMenu: picture, cloud, bar, title", M::fondoBarraMenu,
         {Kind::Image, Kind::Image, Kind::Image, Kind::Text}},
        {"fondoBlancoyBarra", M::fondoBlancoyBarra, {Kind::Rect, Kind::Image, Kind::Text}},
    };
    for (const auto& c : cases) {
        // Removes the previous variant's drawing, otherwise its children would be counted with the
        // next one's.
        group.remove();
        group = motor::display::newGroup();
        Object bar = c.draw("Detalle", group);
        EXPECT_EQ(tipos(), c.parts) << c.what;
        // The returned handle is the bar, and the title is added straight after it, so the bar is
        // second from the end whether the variant draws two, three or four parts.
        EXPECT_EQ(group.child(group.numChildren() - 2), bar) << c.what;
    }
}

TEST_F(Marco, HomeBackgroundAndCloud) {
    Object bar = M::fondoBarraMenu("", group);
    Object fondo = group.child(0), nube = group.child(1);
    EXPECT_DOUBLE_EQ(fondo.width(), 768);
    EXPECT_DOUBLE_EQ(fondo.height(), 1024);
    EXPECT_DOUBLE_EQ(fondo.y(), 512);
    const double W = propiedades::width();
    // The picture's own size gives the proportions: the cloud's width is fixed at 0.8 of the
    // screen's and its height follows, so a replaced picture keeps the test valid.
    const auto natural = motor::display::imageSize("Imagenes/cloud.png");
    ASSERT_TRUE(natural);
    EXPECT_NEAR(nube.width(), 0.8 * W, 1e-9);
    EXPECT_NEAR(nube.height(), 0.8 * W * natural->height / natural->width, 1e-9);
    // The cloud hangs from the bar rather than from the screen: left of the bar's centre by a
    // tenth of its width plus one font size, and 4.5 bar heights below it.
    EXPECT_NEAR(nube.x(), bar.x() - 0.1 * bar.width() - fontsize, 1e-9);
    EXPECT_NEAR(nube.y(), bar.y() + 4.5 * bar.height(), 1e-9);
}

TEST_F(Marco, FullScreenBackgroundsAndTheEdgePlacedBar) {
    Object blanco = M::fondoBlanco(group);
    EXPECT_EQ(blanco.fill(), kBlanco);
    EXPECT_DOUBLE_EQ(blanco.x(), 384);
    EXPECT_DOUBLE_EQ(blanco.y(), 512);

    M::FondoInicio(group);
    // The white background is already child 0 of this group, so the start picture is child 1.
    Object login = group.child(1);
    // The picture is 2% larger than the screen in both directions, so it reaches past the edges.
    EXPECT_NEAR(login.width(), 1.02 * propiedades::width(), 1e-9);
    EXPECT_NEAR(login.height(), 1.02 * propiedades::height(), 1e-9);

    perfil("wide");  // its visible area starts 64 units down
    Object bar = M::fondoBlancoyBarra("Historial", group);
    // This variant places its bar from the visible edges: centred half a width in from the left
    // and 45 units below the top, whatever the bar's height. Its title also scales with the font
    // size instead of staying at 28.
    EXPECT_DOUBLE_EQ(bar.x(), limites::left() + propiedades::width() / 2);
    EXPECT_DOUBLE_EQ(bar.y(), limites::top() + 45);
    EXPECT_DOUBLE_EQ(bar.width(), motor::screen::safeWidth());
    EXPECT_DOUBLE_EQ(bar.height(), 0.1 * motor::screen::safeHeight());
    Object titulo = group.child(2);
    EXPECT_DOUBLE_EQ(titulo.fontSize(), 0.6 * fontsize);
    EXPECT_DOUBLE_EQ(titulo.y(), bar.y());
}

// A title is neither shortened nor wrapped. A height under 56, two lines at size 28, shows that it
// stayed on one line while its width exceeded the bar's.
TEST_F(Marco, LongTitleRunsPastTheBarOnOneLine) {
    const std::string largo = "Un título de pantalla muchísimo más largo que la barra de título entera";
    Object bar = M::fondoBarra(largo, group);
    Object titulo = group.child(1);
    EXPECT_EQ(titulo.text(), largo);
    EXPECT_DOUBLE_EQ(titulo.fontSize(), 28);
    EXPECT_GT(titulo.width(), bar.width());
    EXPECT_LT(titulo.height(), 2 * 28);
}

TEST_F(Marco, BannerSitsOverTheBarsEdgeAndTakesTapsAcrossTheScreen) {
    Object bar = M::fondoyBarra("Inicio", group);
    // The bar's lower edge, from which the banner is hung.
    const double topY = bar.y() + bar.height() / 2;
    int taps = 0;
    Object banner = M::Banner("Agenda tu entrevista", "Toca aquí para elegir la hora", group,
                              [&](const motor::TouchEvent& e) {
                                  // A tap delivers more than one phase; counting the end alone
                                  // makes one tap add one.
                                  if (e.phase == motor::Phase::Ended) ++taps;
                                  return true;
                              },
                              "entrevista", topY);
    const double h = 0.1 * motor::screen::safeHeight();
    EXPECT_NEAR(banner.width(), motor::screen::safeWidth() + 0.1 * fontsize, 1e-9);
    EXPECT_NEAR(banner.height(), h, 1e-9);
    // The banner's top lies 5% of its height above the given edge, so no gap shows between them:
    // with h = 100 it starts 5 units higher.
    EXPECT_NEAR(banner.y() - h / 2, topY - 0.05 * h, 1e-9);  // over the bar's lower edge

    // The header took children 0 to 2, so the banner's texts are found at 4 and 5.
    Object titulo = group.child(4), subtitulo = group.child(5);
    EXPECT_EQ(titulo.text(), "Agenda tu entrevista");
    EXPECT_EQ(titulo.id(), "entrevista");
    EXPECT_EQ(subtitulo.id(), "entrevista");
    EXPECT_NEAR(titulo.y(), banner.y() - 0.3 * fontsize, 1e-9);
    EXPECT_NEAR(titulo.fontSize(), 0.5 * fontsize, 1e-9);
    EXPECT_NEAR(subtitulo.fontSize(), 0.35 * fontsize, 1e-9);
    // Placed from the title's measured lower edge, so the subtitle moves down if the title grows
    // taller.
    EXPECT_NEAR(subtitulo.y(), titulo.y() + titulo.height() / 2 + 0.3 * fontsize, 1e-9);
    EXPECT_EQ(titulo.fill(), Color::rgb255(81, 81, 81));

    struct Tap {
        double x, y;
        bool counts;
    };
    const double izq = limites::left(), der = limites::right();
    // The first two taps land one unit inside the left and right screen edges. The last two
    // bracket the lower edge: one unit inside counts, two units outside does not.
    for (const auto& t : std::vector<Tap>{{izq + 1, banner.y(), true},
                                          {der - 1, banner.y(), true},
                                          {384, banner.y() + h / 2 - 1, true},
                                          {384, banner.y() + h / 2 + 2, false}}) {
        // Compares with the count before this tap, so an earlier miss does not spoil the later
        // rows.
        const int before = taps;
        motor::touch::tap(t.x, t.y);
        EXPECT_EQ(taps - before, t.counts ? 1 : 0) << t.x << "," << t.y;
    }
    EXPECT_EQ(motor::touch::hitTest(384, banner.y()).id(), "entrevista");
}

TEST_F(Marco, ScrollViewFactoryPlacesContentInScreenCoordinates) {
    Object bar = M::fondoyBarra("Lista", group);
    // Half the bar's height would be its lower edge; 0.55 starts the list a further 5% of that
    // height below it.
    const double top = bar.y() + 0.55 * bar.height();
    ScrollView view = M::scrollView(top, 0, 768, 600, "lista");
    group.insert(view.object());
    EXPECT_EQ(view.id(), "lista");
    EXPECT_DOUBLE_EQ(view.width(), 768);
    EXPECT_DOUBLE_EQ(view.height(), 600);
    EXPECT_DOUBLE_EQ(view.object().y(), top);
    // Centred at 50 and 100 high, the row has its top at 0 in the list's coordinates, so on the
    // screen it must begin exactly at the view's top.
    Object fila = motor::display::newRect({}, 384, 50, 300, 100);
    view.insert(fila);
    const motor::Bounds b = fila.contentBounds();
    EXPECT_DOUBLE_EQ((b.xMin + b.xMax) / 2, 384);  // left 0: content x is screen x
    EXPECT_DOUBLE_EQ(b.yMin, top);
    EXPECT_EQ(M::scrollView(), view);
    EXPECT_EQ(scrollView(), view);
    EXPECT_EQ(fondo_principal::scrollView(), view);
}

// The current scroll view is the one made last while it is on the scene; a removed screen's view
// is never handed out again, not even an older one still alive underneath.
TEST_F(Marco, CurrentScrollViewIsTheLastOneMadeOrNone) {
    Object pantalla1 = motor::display::newGroup();
    ScrollView a = M::scrollView(100, 0, 768, 500, "a");
    pantalla1.insert(a.object());
    EXPECT_EQ(M::scrollView(), a);

    Object pantalla2 = motor::display::newGroup();
    ScrollView b = M::scrollView(100, 0, 768, 300, "b1");
    pantalla2.insert(b.object());
    ScrollView c = M::scrollView(400, 0, 768, 300, "b2");
    pantalla2.insert(c.object());
    // The newest view wins even though the earlier one on the same screen is still alive.
    EXPECT_EQ(M::scrollView(), c) << "two on one screen: the second";

    pantalla2.remove();
    // The first screen's view is still alive here, yet it is not offered as a substitute: callers
    // must expect a null view after a screen closes.
    EXPECT_TRUE(M::scrollView().isNull()) << "the screen is gone";
    EXPECT_TRUE(a.alive());

    pantalla1.remove();
    EXPECT_TRUE(M::scrollView().isNull());
    M::scrollView().takeFocus({});  // a control left behind reaches nothing
    EXPECT_TRUE(motor::containedErrors().empty());
}

TEST_F(Marco, DraggingInTheScrollViewClosesTheKeyboard) {
    ScrollView view = M::scrollView(200, 0, 768, 600, "lista");
    // The row covers 0 to 2000 in a window 600 high, which leaves room to scroll; without it the
    // drag would have nothing to move.
    view.insert(motor::display::newRect({}, 384, 1000, 700, 2000));
    // The field covers 78 to 122, above the view that starts at 200, so the touches below land on
    // the list and not on the field.
    auto campo = motor::native::newTextField({}, 384, 100, 400, 44);
    motor::native::setKeyboardFocus(campo);
    ASSERT_TRUE(campo.hasFocus());
    motor::touch::tap(384, 500);
    EXPECT_TRUE(campo.hasFocus()) << "a tap is not a drag";
    motor::touch::drag(384, 600, 384, 400);
    EXPECT_FALSE(campo.hasFocus());
    // Dragging upwards moves the content up, which makes the position negative.
    EXPECT_LT(view.contentPosition(), 0);
}

TEST_F(Marco, HistoryFrameHandsDragsFromItsPictureButtonsToItsScrollView) {
    Object marco = M::fondoPrincipal();
    ASSERT_TRUE(marco);
    ScrollView view = M::scrollView();
    ASSERT_TRUE(view.alive());
    const double alto = 0.1 * propiedades::width();
    const double centroBarra = alto / 2;
    // The list starts one and a half bar heights down: with a width of 768 the bar height is 76.8,
    // its centre 38.4 and the list's top 115.2.
    EXPECT_DOUBLE_EQ(view.object().y(), centroBarra + alto);
    EXPECT_DOUBLE_EQ(view.width(), 768);
    EXPECT_DOUBLE_EQ(view.height(), propiedades::height() - alto / 2 + 300);
    EXPECT_EQ(marco.child(0).kind(), Kind::Image);                    // the picture background
    EXPECT_EQ(marco.child(marco.numChildren() - 1).text(), "Historial de turnos");
    ASSERT_TRUE(M::handleButtonEvent());

    view.insert(motor::display::newRect({}, 384, 1500, 700, 3000));
    Object tarjetas = motor::display::newGroup();
    // The picture goes into a group outside the scroll view, so a drag that begins on it reaches
    // the list only if the picture hands it over. The hit test below proves that the picture is
    // what gets touched.
    panel::FondoTransparenteNegativo(0, 384, 600, 600, 300, tarjetas, "tarjeta");
    ASSERT_EQ(motor::touch::hitTest(384, 600).id(), "tarjeta");
    // A move of 5 units is too short to count as a drag, so the list stays still; the next one
    // covers 200.
    motor::touch::drag(384, 650, 384, 645);
    EXPECT_DOUBLE_EQ(view.contentPosition(), 0) << "within the threshold the picture keeps the touch";
    motor::touch::drag(384, 700, 384, 500);
    EXPECT_LT(view.contentPosition(), -100);

    view.remove();
    marco.remove();
    motor::touch::drag(384, 700, 384, 500);  // the picture outlived its frame: harmless
    EXPECT_TRUE(motor::containedErrors().empty());
}

// Each profile's frame as a person would see it, saved for review.
TEST_F(Marco, ScreenshotsOfTheFrameOnEachProfile) {
    const std::string dir = obrix_test::freshDir("frame");
    for (const std::string p : {"phone", "tablet", "wide", "phone-ios"}) {
        perfil(p);
        Object bar = M::fondoyBarra("Turnos", group);
        icono::icono_regresar(fontsize, bar.y(), 0, group);
        const double bajoBarra = bar.y() + bar.height() / 2;
        Object banner = M::Banner("Agenda tu entrevista", "Toca aquí para elegir fecha y hora", group, nullptr,
                                  "banner", bajoBarra);
        const double top = banner.y() + banner.height() / 2;
        // The list fills what remains between the banner's lower edge and the bottom of the
        // visible area, so its height differs from profile to profile.
        ScrollView view = M::scrollView(top, 0, 768, limites::bottom() - top, "lista");
        group.insert(view.object());
        Object fila = panel::PanelInformacion(384, 0.3 * fontsize, 10 * fontsize, view.content());
        panel::PanelRedondeado(384, fila.y() + fila.height() / 2 + 1.6 * fontsize, 0.85 * 10 * fontsize,
                               2.3 * fontsize, 7 * fontsize, view.content());
        // From here the panels are placed relative to this text, and the text relative to the
        // first panel's lower edge, so moving an upper one shifts those below.
        Object texto = panel::panelTexto(384, fila.y() + fila.height() / 2 + 4.2 * fontsize, 8 * fontsize,
                                         2 * fontsize, view.content());
        panel::panelGenerico(384, texto.y() + 2.4 * fontsize, 8 * fontsize, fontsize, view.content(), "verde");
        panel::panelNotificacion(384, texto.y() + 4.9 * fontsize, 7 * fontsize, 2.5 * fontsize, view.content());
        panel::panel_detalle(384, texto.y() + 7 * fontsize, 9 * fontsize, view.content());
        const std::string file = dir + "/frame_" + p + ".png";
        ASSERT_TRUE(motor::render::saveScreenshot(file)) << p;
        // Reads the file back from disk, which proves that a decodable picture was written and not
        // merely that saving reported success.
        QImage shot(QString::fromStdString(file));
        ASSERT_FALSE(shot.isNull());
        const auto& prof = motor::screen::profile();
        EXPECT_EQ(shot.width(), static_cast<int>(prof.widthPt * prof.pixelScale)) << p;

        // Clears the first frame before the home is drawn, so the second picture does not show
        // both.
        group.remove();
        view.remove();
        group = motor::display::newGroup();
        M::fondoBarraMenu("", group);
        ASSERT_TRUE(motor::render::saveScreenshot(dir + "/home_" + p + ".png")) << p;
    }
}

}  // namespace
