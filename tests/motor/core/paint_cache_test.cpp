// What the painter keeps between frames (pictures scaled to their drawn size, outlines of rounded
// shapes) follows every change of the object: a frame never shows a copy made for an older state.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "motor/detail/node.h"
#include "motor/files/paths.h"
#include "motor/render/renderer.h"
#include "motor/scene/display.h"
#include "motor/scene/picture_cache.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace display = motor::display;
using motor::Object;

// One change of the object, and the pixel that shows whether the next frame followed it.
struct Case {
    const char* what;
    std::function<void()> change;
    int x, y;
    QRgb seen;
};

class PaintCache : public obrix_test::EngineTest {
protected:
    void expectEach(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            c.change();
            EXPECT_EQ(at(c.x, c.y), c.seen) << c.what;
        }
    }
    void SetUp() override {
        startEngine("tablet");  // one pixel a unit
        motor::files::setDataRoot(obrix_test::freshDir("paint-cache"));
    }
    QRgb at(int x, int y) { return motor::detail::renderScene(1).pixel(x, y); }
};

QImage filled(QColor colour) {
    QImage img(96, 96, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    return img;
}

TEST_F(PaintCache, ThePictureDrawnFollowsItsObject) {
    Object back = display::newRect({}, 384, 512, 768, 1024);
    back.setFill(motor::Color{0, 0, 0, 1});
    ASSERT_TRUE(filled(Qt::red).save(QString::fromStdString(
        motor::files::pathFor("rojo.png", motor::Directory::Documents))));
    Object picture = display::newImageRect({}, "rojo.png", motor::Directory::Documents, 24, 24);
    ASSERT_TRUE(picture);
    picture.setPosition(100, 100);
    EXPECT_EQ(at(100, 100), qRgb(255, 0, 0));
    const std::vector<Case> cases = {
        // The engine's own swap (as a button between its two states would).
        {"another picture", [&] { picture.node()->image = filled(Qt::blue); }, 100, 100, qRgb(0, 0, 255)},
        {"a larger size", [&] { picture.setSize(60, 60); }, 125, 125, qRgb(0, 0, 255)},
        {"a smaller size", [&] { picture.setSize(10, 10); }, 110, 110, qRgb(0, 0, 0)},
        {"moved", [&] { picture.setPosition(300, 300); }, 300, 300, qRgb(0, 0, 255)},
        {"its own size again", [&] { picture.setSize(96, 96); }, 340, 340, qRgb(0, 0, 255)},
        {"turned", [&] { picture.setRotation(45); }, 300, 300, qRgb(0, 0, 255)},
    };
    expectEach(cases);
}

// A resource picture drawn through its scaled copy lets go of the decoded original, so the
// picture cache can too; whatever then needs the original takes it back from the resource.
TEST_F(PaintCache, AResourcePictureDrawnThroughItsCopyLetsGoOfItsOriginal) {
    const std::string root = obrix_test::freshDir("paint-cache-resources");
    motor::files::setResourceRoot(root);
    ASSERT_TRUE(filled(Qt::red).save(QString::fromStdString(root + "/rojo.png")));
    Object back = display::newRect({}, 384, 512, 768, 1024);
    back.setFill(motor::Color{0, 0, 0, 1});
    Object picture = display::newImageRect({}, "rojo.png", motor::Directory::Resource, 24, 24);
    ASSERT_TRUE(picture);
    picture.setPosition(100, 100);
    const auto letGo = [&] { return picture.node()->image.isNull(); };
    EXPECT_FALSE(letGo());
    EXPECT_EQ(at(100, 100), qRgb(255, 0, 0));
    EXPECT_TRUE(letGo());
    motor::processEvents();  // the cache's trim
    EXPECT_GE(motor::detail::unusedPictureBytes(), std::size_t{96 * 96 * 4});
    const std::vector<Case> cases = {
        {"moved: the copy serves", [&] { picture.setPosition(200, 200); }, 200, 200, qRgb(255, 0, 0)},
        {"larger: the original is back", [&] { picture.setSize(60, 60); }, 225, 225, qRgb(255, 0, 0)},
        {"turned", [&] { picture.setRotation(30); }, 200, 200, qRgb(255, 0, 0)},
        {"straight again", [&] { picture.setRotation(0); }, 225, 225, qRgb(255, 0, 0)},
    };
    expectEach(cases);
    EXPECT_FALSE(letGo());  // taken back once, kept: a resized picture may well be animated
    // A picture given to the object in place of its resource is never swapped back for it.
    Object other = display::newImageRect({}, "rojo.png", motor::Directory::Resource, 24, 24);
    other.setPosition(500, 500);
    EXPECT_EQ(at(500, 500), qRgb(255, 0, 0));
    other.node()->image = filled(Qt::blue);
    EXPECT_EQ(at(500, 500), qRgb(0, 0, 255));
    EXPECT_FALSE(other.node()->image.isNull());
    other.setSize(30, 30);
    EXPECT_EQ(at(500, 500), qRgb(0, 0, 255));
    motor::files::setResourceRoot(OBRIX_SOURCE_DIR "/app");
}

TEST_F(PaintCache, TheOutlineDrawnFollowsItsObject) {
    Object back = display::newRect({}, 384, 512, 768, 1024);
    back.setFill(motor::Color{0, 0, 0, 1});
    Object shape = display::newRoundedRect({}, 200, 200, 100, 100, 10);
    shape.setFill(motor::Color{1, 1, 1, 1});
    EXPECT_EQ(at(245, 200), qRgb(255, 255, 255));
    const std::vector<Case> cases = {
        {"narrower", [&] { shape.setSize(40, 100); }, 245, 200, qRgb(0, 0, 0)},
        {"wider", [&] { shape.setSize(200, 100); }, 295, 200, qRgb(255, 255, 255)},
        {"rounder corners", [&] { shape.node()->cornerRadius = 50; }, 103, 153, qRgb(0, 0, 0)},
    };
    expectEach(cases);
    // A circle of the same box as a rounded rectangle is drawn as a circle.
    Object circle = display::newCircle({}, 600, 600, 50);
    circle.setFill(motor::Color{1, 1, 1, 1});
    EXPECT_EQ(at(600, 600), qRgb(255, 255, 255));
    EXPECT_EQ(at(556, 556), qRgb(0, 0, 0));
}

}  // namespace
