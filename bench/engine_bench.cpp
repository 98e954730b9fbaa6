// The engine's hot paths: painting a full screen, finding the object under a finger, and firing
// timers on the manual clock. Each frame's own time is measured too, and its median reported as
// "median_ms" (the per-iteration time benchmark prints is a mean).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "motor/detail/engine.h"
#include "motor/engine.h"
#include "motor/files/paths.h"
#include "motor/render/damage.h"
#include "motor/render/renderer.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "motor/touch/touch.h"

namespace display = motor::display;
using motor::Color;
using motor::Object;

namespace {

void startEngine() {
    motor::StartOptions o;
    o.profile = "tablet";  // 768 x 1024 points at one pixel a point: one content unit, one pixel
    o.manualClock = true;
    motor::start(o);
}

double medianMs(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// A busy screen: 450 shapes of every kind, some turned, scaled or translucent, and 50 texts in the
// four faces, some wrapped; a picture every so often.
void buildBusyScene() {
    QImage picture(96, 96, QImage::Format_ARGB32);
    picture.fill(QColor(0x2B, 0xA5, 0x97));
    picture.save(QString::fromStdString(motor::files::pathFor("bench.png", motor::Directory::Documents)));

    Object screen = display::newGroup();
    display::newRect(screen, 384, 512, 768, 1024);
    const char* fonts[] = {"Ubuntu-R", "Ubuntu-M", "Ubuntu-B", "Ubuntu-L"};
    for (int i = 0; i < 449; ++i) {
        const double x = 20 + (i % 25) * 30.0, y = 20 + (i / 25) * 55.0;
        Object o;
        switch (i % 6) {
            case 0: o = display::newRect(screen, x, y, 26, 20); break;
            case 1: o = display::newRoundedRect(screen, x, y, 26, 20, 6); break;
            case 2: o = display::newCircle(screen, x, y, 11); break;
            case 3: o = display::newLine(screen, x - 12, y, x + 12, y + 8); break;
            case 4: o = display::newPolygon(screen, x, y, {{-10, 8}, {0, -10}, {10, 8}}); break;
            default: o = display::newImageRect(screen, "bench.png", motor::Directory::Documents, 24, 24); break;
        }
        if (!o) continue;
        o.setPosition(x, y);
        o.setFill(Color{(i % 7) / 7.0, (i % 5) / 5.0, (i % 3) / 3.0, 1});
        if (i % 4 == 0) {
            o.setStroke(Color{0, 0, 0, 1});
            o.setStrokeWidth(2);
        }
        if (i % 9 == 0) o.setRotation(i % 90);
        if (i % 11 == 0) o.setAlpha(0.6);
    }
    for (int i = 0; i < 50; ++i) {
        display::TextOptions t;
        t.parent = screen;
        t.text = i % 5 == 0 ? "Tu turno de mañana fue confirmado por el negocio, revisa los detalles" : "Turno $85,000";
        t.font = fonts[i % 4];
        t.fontSize = 14 + i % 4 * 4;
        t.width = i % 5 == 0 ? 220 : 0;
        t.x = 100 + (i % 5) * 140;
        t.y = 40 + (i / 5) * 98;
        display::newText(t).setFill(Color{0.2, 0.2, 0.2, 1});
    }
}

void PaintFullScreen(benchmark::State& state) {
    startEngine();
    buildBusyScene();
    QImage frame(768, 1024, QImage::Format_ARGB32_Premultiplied);
    const QTransform base = motor::detail::visibleAreaTransform(1);
    std::vector<double> samples;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        frame.fill(Qt::black);
        QPainter p(&frame);
        motor::detail::paintScene(p, *motor::detail::engine().root, base);
        p.end();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["median_ms"] = medianMs(samples);
    state.counters["objects"] = static_cast<double>(motor::detail::engine().root->children.front()->children.size());
    motor::shutdown();
}
BENCHMARK(PaintFullScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The window's frame when one 200 x 100 object of the busy screen changes: only the damaged area
// is painted over the last frame, clipped to it, as the window's paint event does (the damage's
// own tally included).
void PaintChangedArea(benchmark::State& state) {
    startEngine();
    buildBusyScene();
    Object screen = display::stage().child(0);
    Object changing = screen.child(1);  // a rectangle among the shapes, grown to 200 x 100
    changing.setSize(200, 100);
    changing.setPosition(300, 400);
    QImage frame(768, 1024, QImage::Format_ARGB32_Premultiplied);
    auto repaintDamage = [&] {
        const QRect area = motor::detail::takeDamage();
        QPainter p(&frame);
        motor::detail::paintWindowArea(p, *motor::detail::engine().root, QRegion(area));
        return area;
    };
    repaintDamage();  // the first frame: the whole window
    std::vector<double> samples;
    int i = 0;
    double damagedPixels = 0;
    for (auto _ : state) {
        ++i;
        changing.setFill(Color{(i % 7) / 7.0, 0.5, (i % 3) / 3.0, 1});
        changing.setX(300 + i % 2);
        const auto t0 = std::chrono::steady_clock::now();
        const QRect area = repaintDamage();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        damagedPixels = double(area.width()) * area.height();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["median_ms"] = medianMs(samples);
    state.counters["damaged_px"] = damagedPixels;
    motor::shutdown();
}
BENCHMARK(PaintChangedArea)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame as a screenshot makes it: a fresh image each time.
void RenderSceneImage(benchmark::State& state) {
    startEngine();
    buildBusyScene();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QImage img = motor::detail::renderScene(1);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["median_ms"] = medianMs(samples);
    motor::shutdown();
}
BENCHMARK(RenderSceneImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 2,000 listening rects in a grid; the finger lands on the first one made, which is painted under
// all others, so the search walks every object before it answers.
void HitTestAmong2000(benchmark::State& state) {
    startEngine();
    Object screen = display::newGroup();
    for (int i = 0; i < 2000; ++i) {
        Object r = display::newRect(screen, 10 + (i % 50) * 15.0, 10 + (i / 50) * 25.0, 12, 20);
        r.addTapListener([](const motor::TapEvent&) { return true; });
    }
    const Object first = screen.child(0);
    for (auto _ : state) {
        Object hit = motor::touch::hitTest(10, 10);
        if (!(hit == first)) state.SkipWithError("the wrong object took the touch");
        benchmark::DoNotOptimize(hit);
    }
    motor::shutdown();
}
BENCHMARK(HitTestAmong2000)->Unit(benchmark::kMicrosecond);

// 1,000 one-shot timers spread over one second, all fired by advancing the manual clock through
// that second (with its 60 frame ticks).
void AdvanceThrough1000Timers(benchmark::State& state) {
    startEngine();
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) motor::timer::performWithDelay(1 + i, [&](int) { ++fired; });
        motor::clock::advance(1001);
    }
    if (fired != 1000 * static_cast<int>(state.iterations())) state.SkipWithError("timers did not all fire");
    motor::shutdown();
}
BENCHMARK(AdvanceThrough1000Timers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A folder of this run's own: two runs side by side never share the picture they paint.
    bench::TempFolder data("obrix-engine-bench");
    if (data.path().empty()) return 1;
    motor::files::setDataRoot(data.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
