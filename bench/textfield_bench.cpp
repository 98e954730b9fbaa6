// Native text fields: what a form with many fields costs to open, to keep in place every frame,
// and to close.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "motor/engine.h"
#include "motor/native/input_driver.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"

namespace display = motor::display;
namespace native = motor::native;

namespace {

void startEngine() {
    motor::StartOptions o;
    o.manualClock = true;
    motor::start(o);
}

motor::Object formWithFields(int count) {
    auto form = display::newGroup();
    for (int i = 0; i < count; ++i) {
        auto f = native::newTextField(form, 384, 40.0 + i * 60, 420, 44);
        f.setFont("Ubuntu-R");
        f.setFontSize(22);
        f.setText("Campo " + std::to_string(i));
    }
    return form;
}

void BM_OpenAndClose100Fields(benchmark::State& state) {
    startEngine();
    for (auto _ : state) {
        auto form = formWithFields(100);
        form.remove();
    }
    motor::shutdown();
}
BENCHMARK(BM_OpenAndClose100Fields)->Unit(benchmark::kMillisecond);

void BM_Open100Fields(benchmark::State& state) {
    startEngine();
    for (auto _ : state) {
        auto form = formWithFields(100);
        state.PauseTiming();
        form.remove();
        state.ResumeTiming();
    }
    motor::shutdown();
}
BENCHMARK(BM_Open100Fields)->Unit(benchmark::kMillisecond);

// A frame in which 100 fields stay where they are, and one in which their scroll view moves them.
void BM_FrameWith100Fields(benchmark::State& state) {
    startEngine();
    auto form = formWithFields(100);
    const bool scrolling = state.range(0) != 0;
    double y = 0;
    for (auto _ : state) {
        if (scrolling) form.setY(y -= 3);
        motor::clock::advance(1000.0 / 60.0);
    }
    motor::shutdown();
}
BENCHMARK(BM_FrameWith100Fields)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TypeIntoAField(benchmark::State& state) {
    startEngine();
    auto f = native::newTextField({}, 384, 300, 420, 44);
    int events = 0;
    f.setListener([&](const native::InputEvent&) { ++events; });
    for (auto _ : state) {
        native::driver::type(f, "Calle 45 # 12-30");
        f.setText("");
    }
    benchmark::DoNotOptimize(events);
    motor::shutdown();
}
BENCHMARK(BM_TypeIntoAField)->Unit(benchmark::kMicrosecond);

// A long text typed key by key, each key an "editing" with the whole text, as the app's fields
// hear them: the time should grow with the length (the field's limit stops it at 32,767).
void BM_TypeALongText(benchmark::State& state) {
    startEngine();
    auto f = native::newTextField({}, 384, 300, 420, 44);
    std::size_t heard = 0;
    f.setListener([&](const native::InputEvent& e) { heard += e.text.size(); });
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        native::driver::type(f, text);
        state.PauseTiming();
        f.setText("");
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(heard);
    state.SetComplexityN(state.range(0));
    motor::shutdown();
}
BENCHMARK(BM_TypeALongText)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
