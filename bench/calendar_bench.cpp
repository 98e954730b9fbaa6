// The month grid: drawing it, and turning a month forward, each from the tap to the painted frame.
// The special dates are answered at once by a scripted transport (their stars are part of the
// frame). Reports the median and 99th percentile in milliseconds of wall time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Calendario/calendario.h"
#include "bench/support/bench_support.h"
#include "bench/support/in_process.h"
#include "fontsize.h"
#include "motor/detail/engine.h"
#include "motor/engine.h"
#include "motor/files/paths.h"
#include "motor/net/fake_transport.h"
#include "motor/render/renderer.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"

namespace {

using bench::percentile;

// Each in a temporary folder of its own, so two runs side by side never share a file.
struct Sesion {
    explicit Sesion(const char* nombre) : carpeta(nombre) {
        motor::StartOptions o;
        o.profile = "phone";
        o.manualClock = true;
        motor::start(o);
        motor::files::setDataRoot(carpeta.path());
        fijarFontsize();
        fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario",
                    motor::net::FakeAnswer::json(R"({"tam": 3, "fecha": [5, 18, 25]})"));
        calendario::dateActual = calendario::hoy();
    }
    ~Sesion() { motor::shutdown(); }
    bench::TempFolder carpeta;
    motor::net::FakeTransport fake;
};

void informar(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
}

void BM_DrawMonthGrid(benchmark::State& state) {
    Sesion s("obrix-calendar-bench");
    std::vector<double> ms;
    motor::Object grupo;
    for (auto _ : state) {
        grupo.remove();
        const auto t0 = std::chrono::steady_clock::now();
        grupo = motor::display::newGroup();
        calendario::calendarioMensual(150, 600, grupo, "single");
        motor::clock::advance(0);  // the special dates' reply and its stars
        benchmark::DoNotOptimize(motor::detail::renderScene(1));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    informar(state, ms);
}
BENCHMARK(BM_DrawMonthGrid)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_TurnMonthForward(benchmark::State& state) {
    Sesion s("obrix-calendar-bench");
    motor::Object grupo = motor::display::newGroup();
    calendario::calendarioMensual(150, 600, grupo, "single");
    motor::clock::advance(0);
    benchmark::DoNotOptimize(motor::detail::renderScene(1));
    std::vector<double> ms;
    for (auto _ : state) {
        motor::Object flecha;
        for (int i = 0; i < grupo.numChildren() && flecha.isNull(); ++i) {
            motor::Object dias = grupo.child(i);
            for (int j = 0; j < dias.numChildren(); ++j)
                if (dias.child(j).id() == "mes_siguiente") flecha = dias.child(j);
        }
        const motor::Bounds b = flecha.contentBounds();
        const auto t0 = std::chrono::steady_clock::now();
        motor::touch::tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        motor::clock::advance(0);
        benchmark::DoNotOptimize(motor::detail::renderScene(1));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    informar(state, ms);
}
BENCHMARK(BM_TurnMonthForward)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }
