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

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

struct Sesion {
    explicit Sesion(const char* carpeta) {
        motor::StartOptions o;
        o.profile = "phone";
        o.manualClock = true;
        motor::start(o);
        motor::files::setDataRoot(carpeta);
        fijarFontsize();
        fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario",
                    motor::net::FakeAnswer::json(R"({"tam": 3, "fecha": [5, 18, 25]})"));
        calendario::dateActual = calendario::hoy();
    }
    ~Sesion() { motor::shutdown(); }
    motor::net::FakeTransport fake;
};

void informar(benchmark::State& state, const std::vector<double>& ms) {
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
}

void BM_DrawMonthGrid(benchmark::State& state) {
    Sesion s("/tmp/obrix-calendar-bench");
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
    Sesion s("/tmp/obrix-calendar-bench");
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset();
    return 0;
}
