// Frame time of a long list while a finger scrolls it: a scroll view holding 500 cards of ten
// objects each (shadow, panel, photo, four texts, rule, arrow, badge), as the shift list and the
// history draw theirs. One frame is what the window does every 16 ms while the finger moves: the
// touch move, the frame tick (transitions, widget hooks) and the paint of the visible area.
// Reports the 50th and 99th percentile of the frame time in milliseconds, on the wall clock and in
// this thread's processor time (the latter is steady on a busy machine).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/support/in_process.h"
#include "motor/detail/engine.h"
#include "motor/engine.h"
#include "motor/render/renderer.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/scroll_view.h"
#include "bench/support/scrolling_finger.h"

namespace {

using motor::Color;
using motor::Object;
namespace display = motor::display;
using motor::widgets::ScrollView;

constexpr int kCards = 500;
constexpr double kCardHeight = 200;
constexpr double kCardStep = 215;

Object text(Object parent, const std::string& s, double x, double y, double size, const char* font) {
    display::TextOptions t;
    t.parent = parent;
    t.text = s;
    t.x = x;
    t.y = y;
    t.fontSize = size;
    t.font = font;
    Object o = display::newText(t);
    o.setFill(Color::rgb255(82, 82, 84));
    return o;
}

void addCard(ScrollView& list, int i) {
    const double top = 20 + i * kCardStep, mid = top + kCardHeight / 2;
    Object card = display::newGroup();
    list.insert(card);
    Object shadow = display::newRect(card, 387, mid + 3, 700, kCardHeight);
    shadow.setFill(Color{0, 0, 0, 0.15});
    Object panel = display::newRoundedRect(card, 384, mid, 700, kCardHeight, 10);
    panel.setStroke(Color::rgb255(216, 216, 216));
    panel.setStrokeWidth(3);
    Object photo = display::newImageRect(card, "Imagenes/avatar_Restaurante.png", motor::Directory::Resource, 110, 110);
    photo.setPosition(110, mid);
    text(card, "Restaurante La Cosecha " + std::to_string(i), 190, top + 40, 28, "Ubuntu-M");
    text(card, "Mesero", 190, top + 80, 24, "Ubuntu-L");
    text(card, "12-03-2026  7:30 AM - 5:30 PM", 190, top + 115, 22, "Ubuntu-L");
    text(card, "$ 85,000", 190, top + 150, 26, "Ubuntu-B");
    Object rule = display::newLine(card, 180, top + 135, 700, top + 135);
    rule.setStroke(Color::rgb255(81, 81, 81));
    rule.setStrokeWidth(2);
    Object arrow = display::newPolygon(card, 700, mid, {{-10, -18}, {8, 0}, {-10, 18}});
    arrow.setFill(Color::rgb255(237, 90, 52));
    Object badge = display::newCircle(card, 680, top + 30, 12);
    badge.setFill(Color::rgb255(43, 165, 151));
}

// This thread's processor time: the frame's own cost, without the time the system gave to others.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

using bench::percentile;

// Arg: device pixels per point of the painted image (1: the desktop window; 2: the phone's
// screenshots).
void BM_ScrollLongList(benchmark::State& state) {
    const double pixelScale = static_cast<double>(state.range(0));
    motor::StartOptions o;
    o.profile = "phone";
    o.manualClock = true;
    motor::start(o);
    motor::widgets::ScrollViewOptions so;
    so.top = 100;
    so.height = 900;
    ScrollView list = ScrollView::create(so);
    for (int i = 0; i < kCards; ++i) addCard(list, i);

    // Warm the glyph and image caches, as the list's first frames on screen would.
    for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(motor::detail::renderScene(pixelScale));

    bench::ScrollingFinger finger(list, 950, 200);
    std::vector<double> frames, cpuFrames;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        finger.step();
        QImage frame = motor::detail::renderScene(pixelScale);
        benchmark::DoNotOptimize(frame);
        const auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        cpuFrames.push_back(threadCpuMs() - c0);
    }
    state.counters["p50_ms"] = percentile(frames, 0.50);
    state.counters["p99_ms"] = percentile(frames, 0.99);
    state.counters["cpu_p50_ms"] = percentile(cpuFrames, 0.50);
    state.counters["cpu_p99_ms"] = percentile(cpuFrames, 0.99);
    state.counters["objects"] = kCards * 10;
    motor::shutdown();
}
BENCHMARK(BM_ScrollLongList)->Arg(1)->Arg(2)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }
