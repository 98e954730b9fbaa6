#pragma once
// A fresh engine on the manual clock for each widget test, a look at drawn pixels, and a touch
// area that records the phases reaching it (to see what a widget lets through).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "motor/detail/engine.h"
#include "motor/render/renderer.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace obrix_test {

class WidgetTest : public EngineTest {
protected:
    // The colour drawn at a stage point (at a finer pixel scale for thin lines).
    static QColor pixelAt(double x, double y, double pixelScale = 1) {
        const QImage img = motor::detail::renderScene(pixelScale);
        const QPointF p = motor::detail::visibleAreaTransform(pixelScale).map(QPointF(x, y));
        return img.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
    static bool near(const QColor& c, int r, int g, int b, int tolerance = 12) {
        return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
               std::abs(c.blue() - b) <= tolerance;
    }
    // A full-screen area at the bottom of the stage that counts the touches falling through.
    motor::Object floorArea() {
        auto r = motor::display::newRect({}, 384, 512, 768, 1024);
        r.setFill(motor::Color{0, 0, 0, 1});
        r.addTouchListener([this](const motor::TouchEvent& e) {
            fellThrough.push_back(motor::phaseName(e.phase));
        });
        r.toBack();
        return r;
    }
    static size_t frameHookCount() { return motor::detail::engine().frameHooks.size(); }
    // One frame of the 60 Hz tick.
    static void frame() { motor::clock::advance(17); }

    std::vector<std::string> fellThrough;
};

}  // namespace obrix_test
