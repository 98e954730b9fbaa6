#include <gtest/gtest.h>

#include <QImage>

#include "motor/media/capture.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

using Capture = obrix_test::EngineTest;

TEST_F(Capture, StageRectangleAndSingleObjectAreSavedAsTheyShow) {
    startEngine("tablet");  // one point per unit, pixel scale 1: sizes in pixels equal units
    const std::string dir = obrix_test::freshDir("capture");
    auto fondo = motor::display::newRect({}, 384, 512, 768, 1024);
    fondo.setFill(0, 0, 1);
    auto g = motor::display::newGroup();
    g.setPosition(100, 100);
    auto rojo = motor::display::newRect(g, 50, 25, 100, 50);
    rojo.setFill(1, 0, 0);

    ASSERT_TRUE(motor::media::captureStage({100, 100, 300, 200}, dir + "/zona.jpg"));
    QImage zona(QString::fromStdString(dir + "/zona.jpg"));
    ASSERT_EQ(zona.size(), QSize(200, 100));
    EXPECT_GT(qRed(zona.pixel(10, 10)), 200);    // the red rect's corner
    EXPECT_GT(qBlue(zona.pixel(190, 90)), 200);  // the blue background beyond it

    // The object alone, half size, without what lies under it.
    ASSERT_TRUE(motor::media::saveObjectAsJpeg(g, dir + "/grupo.jpg", 0.5));
    QImage grupo(QString::fromStdString(dir + "/grupo.jpg"));
    ASSERT_EQ(grupo.size(), QSize(50, 25));
    EXPECT_GT(qRed(grupo.pixel(25, 12)), 200);
    EXPECT_LT(qBlue(grupo.pixel(25, 12)), 60);

    EXPECT_FALSE(motor::media::captureStage({0, 0, 0, 10}, dir + "/vacio.jpg"));
    EXPECT_FALSE(motor::media::saveObjectAsJpeg(motor::Object(), dir + "/nada.jpg"));
}

}  // namespace
