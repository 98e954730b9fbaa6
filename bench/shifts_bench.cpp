// The shift screens from a reply already received to the painted frame: the list with 200 rows
// under their date headers, and a detail with every section. Each iteration opens the screen,
// lets the scripted reply arrive (the probe, the post and the reply chain on the manual clock)
// and paints the whole frame. Reports the median milliseconds per screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "motor/codec/json.h"
#include "bench/support/app_engine.h"
#include "bench/support/in_process.h"
#include "motor/detail/engine.h"
#include "motor/engine.h"
#include "motor/net/fake_transport.h"
#include "motor/render/renderer.h"
#include "motor/time/clock.h"
#include "turnos/turnos.h"

namespace {

using motor::Json;

void startEngine() { bench::startAppEngine("tablet"); }  // one content unit, one pixel

// Takes the samples by value, so sorting leaves the caller's order alone. With an even count it
// gives the upper of the two middle values, not their mean: four samples yield index 2, the third
// smallest. No samples give 0.
double medianMs(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// 200 shifts of the tab "Solicitudes", four to a date.
std::string listaDe200() {
    // The reply is laid out by columns: one array per field, where entry i of every array belongs
    // to shift i. Each turn of the loop below therefore appends to all twelve arrays; a field left
    // out once would shift its later values onto the wrong rows.
    Json cols = Json::object();
    const char* nombres[] = {"CODIGO_DISPONIBILIDAD", "CODIGO_AREA", "DESCRIPCION_AREA", "NOMBRE_NEGOCIO", "CODIGO_NEGOCIO",
                             "TIPO_NEGOCIO", "CALIFCACION", "FECHA_NECESIDAD", "HORA_NECESIDAD", "HORA_FINAL_NECESIDAD",
                             "VALOR_TOTAL", "ESTADO"};
    for (const char* n : nombres) cols[n] = Json::array();
    const char* tipos[] = {"Bar", "Cafe", "Hotel", "Restaurante"};
    for (int i = 0; i < 200; ++i) {
        cols["CODIGO_DISPONIBILIDAD"].push_back(10000 + i);
        cols["CODIGO_AREA"].push_back(1 + i % 4);
        cols["DESCRIPCION_AREA"].push_back("Mesero");
        cols["NOMBRE_NEGOCIO"].push_back("Restaurante La Candelaria " + std::to_string(i));
        cols["CODIGO_NEGOCIO"].push_back(1 + i % 3);
        cols["TIPO_NEGOCIO"].push_back(tipos[i % 4]);
        cols["CALIFCACION"].push_back(i % 6);
        // Four neighbouring rows share a day, and the days wrap after twenty: rows 0 to 3 fall on
        // 2026-03-10, rows 76 to 79 on 2026-03-29, and row 80 is back on the 10th. The day stays
        // between 10 and 29, so it needs no zero padding.
        cols["FECHA_NECESIDAD"].push_back("2026-03-" + std::to_string(10 + i / 4 % 20));
        cols["HORA_NECESIDAD"].push_back("08:00");
        cols["HORA_FINAL_NECESIDAD"].push_back("16:00");
        cols["VALOR_TOTAL"].push_back(112000 + i);
        // Rows 0, 10, 20 and so on get 1, which makes 20 of the 200.
        cols["ESTADO"].push_back(i % 10 == 0 ? 1 : 0);
    }
    // The count here is written by hand and has to follow the loop's bound. The other two groups
    // have a zero count and an empty object, so only the first carries rows.
    return motor::codec::encodeJson(Json{{"SOLICITUDES", 200}, {"PENDIENTES", 0}, {"CONFIRMADOS", 0},
                                         {"DATOS_SOLICITADOS", cols}, {"DATOS_PENDIENTES", Json::object()},
                                         {"DATOS_CONFIRMADOS", Json::object()}});
}

// Sent as written, without passing through the encoder, so it must stay valid JSON by itself. Its
// CODIGO_TURNO is the 9201 that the detail benchmark asks for.
const char* kDetalleCompleto = R"({
  "BLOQUE_INFORMACION_NEGOCIO": {"CODIGO_NEGOCIO": 3, "NOMBRE_NEGOCIO": "Hotel Andino Chapinero", "CALIFICACION_NEGOCIO": 4,
                                 "DESCRIPCION_AREA": "Mesero", "VALOR_HORA": 12000},
  "BLOQUE_INFORMACION_TURNO": {"NOMBRE_NEGOCIO": "Hotel Andino Chapinero", "DIRECCION_NEGOCIO": "Carrera 11 # 84-20",
                               "HORARIO_TURNO": "10:00 - 16:00", "FECHA_TURNO": "2026-03-11", "QUIEN_RECIBE": "Laura Méndez"},
  "BLOQUE_ESTADO_UBICACION": {"ESTADO_SERVICIO": "Solicitud nueva", "UBICACION_SERVICIO": {"LATITUD": 4.668, "LONGITUD": -74.053},
                              "CODIGO_ACTIVACION": "4821"},
  "BLOQUE_OBSERVACIONES": {"OBSERVACIONES": "Presentarse con uniforme negro y zapatos cerrados."},
  "BLOQUE_INFORMACION_ADICIONAL": {"TAREAS_TURNO": {"MENSAJE": "Tareas:", "DESCRIPCION_TAREA": ["Montaje", "Servicio", "Cierre"]},
    "TRANSPORTE": "Transporte de regreso", "ALIMENTACION": "Almuerzo incluido", "TITULO_ROTURA": "Política de rotura",
    "ROTURA": "Se descuenta.", "TITULO_PROPINA": "Política de propina", "PROPINA": "Se reparte."},
  "BLOQUE_PRICING": {"VALOR_TOTAL": 72000, "CANTIDAD_HORAS": 6, "VALOR_HORA": 12000, "CODIGO_TURNO": 9201},
  "BLOQUE_DOCUMENTOS": {"RUTA_ARCHIVO": ["a.jpg"], "NOMBRE_ARCHIVO": ["RUT"],
                        "DOCUMENTOS_NEGOCIO": {"RUTA_ARCHIVO": ["b.pdf"], "NOMBRE_ARCHIVO": ["Reglamento"]}},
  "BOTON": 1, "BOTON_SOS": 1, "INDICATIVO_ESTADO": "NT"})";

// Shared body of both benchmarks: abrir opens the screen and respuesta is what the fake transport
// answers on ruta. The caller builds the reply text before the call, so that cost stays out of the
// samples.
template <class Abrir>
void desdeLaRespuesta(benchmark::State& state, const char* ruta, const std::string& respuesta, Abrir abrir) {
    startEngine();
    std::vector<double> samples;
    {
        // Lives in an inner block so that it is destroyed before the engine shuts down.
        motor::net::FakeTransport fake;
        fake.answer(ruta, motor::net::FakeAnswer::json(respuesta));
        QImage frame(768, 1024, QImage::Format_ARGB32_Premultiplied);
        const QTransform base = motor::detail::visibleAreaTransform(1);
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            abrir();
            motor::clock::advance(0);  // the probe, the post and the reply
            frame.fill(Qt::black);
            QPainter p(&frame);
            motor::detail::paintScene(p, *motor::detail::engine().root, base);
            // Ends painting before the clock is read; left to the destructor, the painter would
            // finish after the sample was taken.
            p.end();
            samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            benchmark::DoNotOptimize(frame.constBits());
            // Untimed: what the screen left for later (its tabs waking, the photos' downloads)
            // runs out, as it would on the phone, instead of piling up over the iterations.
            motor::clock::advance(1000);
        }
    }
    // This is the figure to read: the library's own time column also includes the untimed advance,
    // because the loop never pauses its timer.
    state.counters["median_ms"] = medianMs(samples);
    motor::shutdown();
}

void ShiftListWith200Rows(benchmark::State& state) {
    desdeLaRespuesta(state, "ServicioDisponibilidad/ConsultarServiciosActivosVidizuv", listaDe200(), [] { turnos::main(0); });
}
// The library may call the function several times while it looks for an iteration count that fills
// two seconds; each call starts the engine anew with an empty sample list.
BENCHMARK(ShiftListWith200Rows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ShiftDetailWithEverySection(benchmark::State& state) {
    desdeLaRespuesta(state, "ServicioDisponibilidad/ConsultarTurnoDetalle", kDetalleCompleto,
                     [] { fichaDetalleTurno::fichaDeBusqueda("9201", "1"); });
}
BENCHMARK(ShiftDetailWithEverySection)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }
