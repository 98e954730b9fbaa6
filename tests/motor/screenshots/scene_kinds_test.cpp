// Every kind of display object painted on each device profile, saved as PNGs in the test output
// folder for people to look at, and checked where a fault would show: known colours at known
// places, the crop of the content area equal on both sides, the same bytes every time.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "motor/files/paths.h"
#include "motor/render/screenshot.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "tests/support/engine_fixture.h"

namespace display = motor::display;
using motor::Color;
using motor::Object;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kTeal = Color::rgb255(0x2B, 0xA5, 0x97);
const Color kInk = Color::rgb255(0x20, 0x20, 0x20);
const QColor kSheetColours[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255), QColor(255, 200, 0)};

// Test pictures written as real PNG files into the documents folder.
void writeFixtureImages() {
    QImage quad(64, 64, QImage::Format_ARGB32);
    QPainter p(&quad);
    p.fillRect(0, 0, 32, 32, QColor(255, 0, 0));
    p.fillRect(32, 0, 32, 32, QColor(0, 160, 0));
    p.fillRect(0, 32, 32, 32, QColor(0, 0, 255));
    p.fillRect(32, 32, 32, 32, QColor(255, 200, 0));
    p.end();
    ASSERT_TRUE(quad.save(QString::fromStdString(motor::files::pathFor("cuadrantes.png", motor::Directory::Documents))));

    // Four 40 x 40 frames in a 2 x 2 sheet, one flat colour each.
    QImage sheet(80, 80, QImage::Format_ARGB32);
    QPainter s(&sheet);
    for (int i = 0; i < 4; ++i) s.fillRect((i % 2) * 40, (i / 2) * 40, 40, 40, kSheetColours[i]);
    s.end();
    ASSERT_TRUE(sheet.save(QString::fromStdString(motor::files::pathFor("hoja.png", motor::Directory::Documents))));
}

Object text(Object parent, const std::string& t, const std::string& font, double size, double x, double y,
            motor::Align align = motor::Align::Left, double width = 0) {
    display::TextOptions o;
    o.parent = parent;
    o.text = t;
    o.font = font;
    o.fontSize = size;
    o.x = x;
    o.y = y;
    o.width = width;
    o.align = align;
    Object obj = display::newText(o);
    obj.setFill(kInk);
    return obj;
}

// Places of the checks, in stage units.
struct Marks {
    motor::Point red{384, 110};
    motor::Point imageTopLeft, imageBottomRight;
    motor::Point sheetFrame;
    motor::Point imageCircle;
    motor::Point clipInside, clipOutside;
    motor::Point rotatedCovered, rotatedUncovered;
    motor::Point scaledCovered;
    motor::Point halfAlpha;
    double barLeft = 384 - 200, barRight = 384 + 200;  // symmetric bars for the crop
    Object leftText, rightText;
    double boxLeft = 0, boxRight = 0;
};

Marks buildScene() {
    Marks m;
    Object root = display::newGroup();
    display::newRect(root, 384, 512, 768, 1024);  // white under everything

    // A red square on the centre line, and two thin black bars placed symmetrically about it.
    display::newRect(root, m.red.x, m.red.y, 40, 40).setFill(kRed);
    for (double x : {m.barLeft, m.barRight}) display::newRect(root, x, 110, 4, 40).setFill(Color{0, 0, 0, 1});

    // Shapes row.
    Object shapes = display::newGroup(root);
    shapes.setPosition(200, 190);
    Object r = display::newRect(shapes, 0, 0, 60, 40);
    r.setFill(kTeal);
    r.setStroke(Color{0, 0, 0, 1});
    r.setStrokeWidth(3);
    display::newRoundedRect(shapes, 90, 0, 70, 40, 12).setFill(Color::rgb255(0xED, 0x5A, 0x34));
    display::newCircle(shapes, 180, 0, 22).setFill(Color::rgb255(0x3C, 0xB3, 0x71));
    Object line = display::newLine(shapes, 230, -20, 260, 20);
    line.append(60, 0);  // further points are relative to the first one
    line.append(90, 40);
    line.setStroke(Color{0, 0, 0.6, 1});
    line.setStrokeWidth(4);
    std::vector<motor::Point> star;
    for (int i = 0; i < 10; ++i) {
        const double rr = i % 2 == 0 ? 24 : 10, a = -M_PI / 2 + i * M_PI / 5;
        star.push_back({rr * std::cos(a), rr * std::sin(a)});
    }
    display::newPolygon(shapes, 370, 0, star).setFill(Color::rgb255(0xE8, 0xB0, 0x30));

    // Pictures row: a plain image, one sheet frame, an image circle.
    Object img = display::newImageRect(root, "cuadrantes.png", motor::Directory::Documents, 80, 80);
    img.setPosition(220, 290);
    m.imageTopLeft = {200, 270};
    m.imageBottomRight = {240, 310};
    auto sheet = display::newImageSheet("hoja.png", motor::Directory::Documents, 40, 40, 4);
    Object frame = display::newSheetImage(root, sheet, 3, 60, 60);
    frame.setPosition(330, 290);
    m.sheetFrame = {330, 290};
    Object circle = display::newImageCircle(root, "cuadrantes.png", motor::Directory::Documents, 440, 290, 40);
    circle.setStroke(Color{0, 0, 0, 1});
    circle.setStrokeWidth(2);
    m.imageCircle = {425, 275};  // inside the circle, in the red quadrant
    Object natural = display::newImage(root, "cuadrantes.png", motor::Directory::Documents);
    natural.setPosition(540, 290);

    // Texts: each face, then the three alignments in a framed 300-unit box, then wrapping.
    double y = 370;
    for (const char* font : {"Ubuntu-L", "Ubuntu-R", "Ubuntu-M", "Ubuntu-B", "system"}) {
        Object t = text(root, std::string(font) + " Turnos $1,250,000 ñáé", font, 22, 180, y);
        t.setAnchorX(0);
        t.setX(180);
        y += 32;
    }
    m.boxLeft = 234;
    m.boxRight = 534;
    Object frameBox = display::newRect(root, 384, 600, 300, 96);
    frameBox.setFill(Color{0, 0, 0, 0});
    frameBox.setStroke(Color{0.7, 0.7, 0.7, 1});
    frameBox.setStrokeWidth(1);
    m.leftText = text(root, "Izquierda", "Ubuntu-R", 20, 384, 568, motor::Align::Left, 300);
    text(root, "Centro", "Ubuntu-R", 20, 384, 600, motor::Align::Center, 300);
    m.rightText = text(root, "Derecha", "Ubuntu-R", 20, 384, 632, motor::Align::Right, 300);
    text(root,
         "Un texto largo que se parte en varias líneas dentro de su caja, centrado, como los mensajes de las "
         "alertas del trabajador.",
         "Ubuntu-R", 18, 384, 700, motor::Align::Center, 300);

    // Alpha, rotation, scale and clipping.
    Object under = display::newRect(root, 200, 820, 60, 60);
    under.setFill(Color{1, 1, 1, 1});
    Object half = display::newRect(root, 200, 820, 60, 60);
    half.setFill(Color{0, 0, 0, 1});
    half.setAlpha(0.5);
    m.halfAlpha = {200, 820};

    Object rotated = display::newRect(root, 300, 820, 80, 14);
    rotated.setFill(kTeal);
    rotated.setRotation(90);
    m.rotatedCovered = {300, 790};
    m.rotatedUncovered = {270, 820};

    Object scaled = display::newGroup(root);
    scaled.setPosition(400, 820);
    scaled.setScale(2);
    display::newRect(scaled, 0, 0, 20, 20).setFill(Color::rgb255(0xED, 0x5A, 0x34));
    m.scaledCovered = {415, 835};

    Object clipped = display::newGroup(root);
    clipped.setPosition(480, 790);
    clipped.setClip(60, 60);
    display::newCircle(clipped, 0, 0, 60).setFill(Color{0, 0, 0.6, 1});
    m.clipInside = {500, 810};
    m.clipOutside = {470, 780};  // inside the circle, outside the clip
    return m;
}

// Stage units to screenshot pixels.
QPoint pixelOf(const motor::Point& p) {
    const double k = motor::screen::scale() * motor::screen::profile().pixelScale;
    return QPoint(static_cast<int>(std::floor((p.x - motor::screen::originX()) * k)),
                  static_cast<int>(std::floor((p.y - motor::screen::originY()) * k)));
}

QColor at(const QImage& img, const motor::Point& p) { return img.pixelColor(pixelOf(p)); }

// The first and last columns, within a text's rows, holding ink.
std::pair<int, int> inkColumns(const QImage& img, const Object& t) {
    const auto b = t.contentBounds();
    const QPoint tl = pixelOf({motor::screen::originX(), b.yMin});
    const QPoint br = pixelOf({motor::screen::originX() + motor::screen::visibleWidth() - 0.01, b.yMax});
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = std::max(0, tl.y()); y <= std::min(img.height() - 1, br.y()); ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                if (first < 0) first = x;
                last = x;
            }
    return {first, last};
}

class SceneKinds : public obrix_test::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        startEngine(GetParam());
        writeFixtureImages();
    }
};

TEST_P(SceneKinds, PaintsEveryKindWhereItBelongs) {
    const Marks m = buildScene();
    const auto png = motor::render::screenshotPng();
    const QString dir = QStringLiteral(OBRIX_TEST_OUTPUT_DIR "/screenshots");
    QDir().mkpath(dir);
    QFile out(dir + QStringLiteral("/scene-") + QString::fromLatin1(GetParam()) + QStringLiteral(".png"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size()));
    out.close();

    QImage img;
    ASSERT_TRUE(img.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    const auto& prof = motor::screen::profile();
    EXPECT_EQ(img.width(), std::lround(prof.widthPt * prof.pixelScale));
    EXPECT_EQ(img.height(), std::lround(prof.heightPt * prof.pixelScale));

    const struct {
        const char* what;
        motor::Point where;
        QColor colour;
    } colours[] = {
        {"red square", m.red, QColor(255, 0, 0)},
        {"image, top-left quadrant", m.imageTopLeft, QColor(255, 0, 0)},
        {"image, bottom-right quadrant", m.imageBottomRight, QColor(255, 200, 0)},
        {"sheet frame 3", m.sheetFrame, kSheetColours[2]},
        {"image circle", m.imageCircle, QColor(255, 0, 0)},
        {"rotated rect", m.rotatedCovered, QColor(0x2B, 0xA5, 0x97)},
        {"beside the rotated rect", m.rotatedUncovered, QColor(255, 255, 255)},
        {"scaled group", m.scaledCovered, QColor(0xED, 0x5A, 0x34)},
        {"inside the clip", m.clipInside, QColor(0, 0, 153)},
        {"outside the clip", m.clipOutside, QColor(255, 255, 255)},
    };
    for (const auto& c : colours) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(at(img, c.where), c.colour);
    }
    const QColor half = at(img, m.halfAlpha);
    EXPECT_NEAR(half.red(), 128, 1);
    EXPECT_EQ(half.red(), half.blue());

    // The content area is cropped equally on both sides: the bars lie as far from either edge.
    const int left = pixelOf({m.barLeft - 2, 110}).x();
    const int right = pixelOf({m.barRight + 2, 110}).x();
    EXPECT_EQ(at(img, {m.barLeft, 110}), QColor(0, 0, 0));
    EXPECT_NEAR(left, img.width() - right, 1);
    int firstInk = 0;
    while (firstInk < img.width() && qGray(img.pixel(firstInk, pixelOf({0, 110}).y())) > 50) ++firstInk;
    int lastInk = img.width() - 1;
    while (lastInk >= 0 && qGray(img.pixel(lastInk, pixelOf({0, 110}).y())) > 50) --lastInk;
    EXPECT_NEAR(firstInk, img.width() - 1 - lastInk, 1);

    // Left- and right-aligned lines start and end at their box's edges.
    const double k = motor::screen::scale() * prof.pixelScale;
    const auto [leftFirst, leftLast] = inkColumns(img, m.leftText);
    EXPECT_NEAR(leftFirst, pixelOf({m.boxLeft, 0}).x(), 4 * k);
    const auto [rightFirst, rightLast] = inkColumns(img, m.rightText);
    EXPECT_NEAR(rightLast, pixelOf({m.boxRight, 0}).x(), 4 * k);
    (void)leftLast;
    (void)rightFirst;
}

TEST_P(SceneKinds, TheSameSceneGivesTheSameBytes) {
    buildScene();
    const auto first = motor::render::screenshotPng();
    EXPECT_EQ(motor::render::screenshotPng(), first);
    // Built again from nothing, in a fresh engine.
    startEngine(GetParam());
    buildScene();
    EXPECT_EQ(motor::render::screenshotPng(), first);
}

INSTANTIATE_TEST_SUITE_P(Profiles, SceneKinds, ::testing::Values("phone", "tablet", "wide"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
