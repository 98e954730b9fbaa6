// The history of finished shifts with 500 cards: from its reply already received to the painted
// frame (the screen opened, the scripted reply arriving on the manual clock, the whole frame
// painted), and the frame time while a finger scrolls the cards (the touch move, the frame tick
// and the paint of the visible area, every 16 ms). Reports the median build-and-paint time and the
// 50th and 99th percentile of the scroll frame, in milliseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Pantallas/Persona/fichaHistorial.h"
#include "menu_trab_prin/campos.h"
#include "motor/codec/json.h"
#include "bench/support/app_engine.h"
#include "bench/support/in_process.h"
#include "motor/detail/engine.h"
#include "motor/engine.h"
#include "motor/net/fake_transport.h"
#include "motor/render/renderer.h"
#include "motor/time/clock.h"
#include "motor/widgets/scroll_view.h"
#include "bench/support/scrolling_finger.h"

namespace {

using motor::Json;
constexpr const char* kRuta = "Historial/ConsultarHistorialServiciosPersona";

void startEngine() {
    bench::startAppEngine("tablet");  // one content unit, one pixel
    menu_trab_prin::codigo_rol_persona = "201";
}

using bench::percentile;

// 500 finished shifts, newest first, as the server lists them.
std::string historialDe500() {
    const char* negocios[] = {"Restaurante La Candelaria", "Café Laureles", "Hotel Andino Chapinero"};
    const char* areas[] = {"Mesero", "Barista", "Cocinero"};
    Json historial = Json::array();
    for (int i = 0; i < 500; ++i) {
        const double horas = i % 3 == 2 ? 4.5 : 6 + i % 3 * 2;
        const int valorHora = 12000 + 500 * (i % 4);
        historial.push_back({{"NOMBRE_NEGOCIO", negocios[i % 3]},
                             {"NOMBRE_AREA", areas[i % 3]},
                             {"VALOR_TOTAL", horas * valorHora},
                             {"VALOR_HORA", valorHora},
                             {"NUMERO_HORAS", horas},
                             {"FECHA", "2026-0" + std::to_string(1 + i / 28 % 9) + "-" + std::to_string(10 + i % 18)},
                             {"CODIGO_SERVICIO", 20000 + i},
                             {"CODIGO_AREA", 1 + i % 3}});
    }
    return motor::codec::encodeJson(Json{{"HISTORIAL", historial}});
}

void paint(QImage& frame, const QTransform& base) {
    frame.fill(Qt::black);
    QPainter p(&frame);
    motor::detail::paintScene(p, *motor::detail::engine().root, base);
}

void HistoryWith500Cards(benchmark::State& state) {
    startEngine();
    std::vector<double> samples;
    {
        motor::net::FakeTransport fake;
        fake.answer(kRuta, motor::net::FakeAnswer::json(historialDe500()));
        QImage frame(768, 1024, QImage::Format_ARGB32_Premultiplied);
        const QTransform base = motor::detail::visibleAreaTransform(1);
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            fichaHistorial::listadoHistorial();
            motor::clock::advance(0);  // the probe, the post and the reply
            paint(frame, base);
            samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            benchmark::DoNotOptimize(frame.constBits());
            motor::clock::advance(1000);  // untimed: what the screen left for later runs out
        }
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    motor::shutdown();
}
BENCHMARK(HistoryWith500Cards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ScrollHistoryWith500Cards(benchmark::State& state) {
    startEngine();
    std::vector<double> frames;
    {
        motor::net::FakeTransport fake;
        fake.answer(kRuta, motor::net::FakeAnswer::json(historialDe500()));
        fichaHistorial::listadoHistorial();
        motor::clock::advance(0);
        motor::widgets::ScrollView lista = motor::widgets::ScrollView::find("fichaHistorial_scroll");
        if (!lista.object().alive()) {
            state.SkipWithError("the history drew no list");
            motor::shutdown();
            return;
        }
        // Warm the glyph and image caches, as the list's first frames on screen would.
        for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(motor::detail::renderScene(1));
        // Over the cards, above "volver".
        bench::ScrollingFinger finger(lista, 800, 300);
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            finger.step();
            QImage frame = motor::detail::renderScene(1);
            benchmark::DoNotOptimize(frame);
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    state.counters["p50_ms"] = percentile(frames, 0.50);
    state.counters["p99_ms"] = percentile(frames, 0.99);
    motor::shutdown();
}
BENCHMARK(ScrollHistoryWith500Cards)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }
