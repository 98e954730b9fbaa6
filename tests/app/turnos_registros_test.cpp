// The shift subsystem's records and rules: the detail record's accessors, the answer codes of a
// cancellation by state, and where the list's rows and date headers stand.
#include <gtest/gtest.h>

#include "Pantallas/Negocio/fichaDetalleTurno/TurnoDetalle.h"
#include "cancelacion/cancelacion.h"
#include "motor/codec/json.h"
#include "turnos/filas.h"

namespace {

using fichaDetalleTurno::TurnoDetalle;
using motor::Json;

// The detail reply with its values mixed on purpose: LATITUD and CANTIDAD_HORAS come as texts,
// LONGITUD and VALOR_TOTAL as numbers, and BOTON_SOS is there but null. It is parsed anew on each
// call, so a test can alter its copy without touching another's.
Json completo() {
    return Json::parse(R"({
      "BLOQUE_INFORMACION_NEGOCIO": {"CODIGO_NEGOCIO": 3, "NOMBRE_NEGOCIO": "Hotel Andino", "CALIFICACION_NEGOCIO": "4",
                                     "DESCRIPCION_AREA": "Mesero", "VALOR_HORA": 12000},
      "BLOQUE_INFORMACION_TURNO": {"NOMBRE_NEGOCIO": "Hotel Andino", "DIRECCION_NEGOCIO": "Carrera 11 # 84-20",
                                   "HORARIO_TURNO": "10:00 - 16:00", "FECHA_TURNO": "2026-03-11", "QUIEN_RECIBE": "Laura"},
      "BLOQUE_ESTADO_UBICACION": {"ESTADO_SERVICIO": "Confirmado", "UBICACION_SERVICIO": {"LATITUD": "4.668", "LONGITUD": -74.05},
                                  "CODIGO_ACTIVACION": 4821},
      "BLOQUE_OBSERVACIONES": {"OBSERVACIONES": "Uniforme negro"},
      "BLOQUE_INFORMACION_ADICIONAL": {"TAREAS_TURNO": {"MENSAJE": "Tareas:", "DESCRIPCION_TAREA": ["a", "b", "c"]},
                                       "TRANSPORTE": "Sí", "ALIMENTACION": "Almuerzo"},
      "BLOQUE_PRICING": {"VALOR_TOTAL": 72000, "CANTIDAD_HORAS": "6", "VALOR_HORA": 12000, "CODIGO_TURNO": 9201},
      "BOTON": 1, "INDICATIVO_ESTADO": "NT", "BOTON_SOS": null})");
}

// Gives back `j` without the key at the end of `ruta`. `j` is taken by value, so the caller's
// record stays whole. `ruta` needs at least one name, since back() on an empty vector is
// undefined.
Json sin(Json j, const std::vector<std::string>& ruta) {
    Json* b = &j;
    // Stops one name short, at the object that holds the key: {"BLOQUE_PRICING", "CODIGO_TURNO"}
    // takes one step and erases inside the block, while a single name takes none and erases at the
    // top. Writing i + 1 < size() avoids the unsigned wrap of size() - 1.
    for (std::size_t i = 0; i + 1 < ruta.size(); ++i) b = &(*b)[ruta[i]];
    b->erase(ruta.back());
    return j;
}

// The cases fix the ends of the range: 6 is taken while 7, 0 and -1 read as 0. A text must be the
// number alone, so " 5" fails on its blank, and 2.5 is refused rather than cut down to 2.
TEST(TurnoDetalleRecord, ActionSetReadsNumbersAndNumericTextsAndNothingElse) {
    const std::pair<Json, int> cases[] = {{1, 1}, {"3", 3}, {6, 6}, {" 5", 0}, {7, 0}, {0, 0},     {-1, 0},
                                          {2.5, 0}, {"abc", 0}, {nullptr, 0}, {Json::array(), 0}};
    for (const auto& [valor, esperado] : cases) {
        Json j = completo();
        j["BOTON"] = valor;
        EXPECT_EQ(TurnoDetalle{j}.boton(), esperado) << valor.dump();
    }
    // A missing key gives the same 0 as an unusable value, so a caller can't tell the two apart by
    // boton().
    EXPECT_EQ(TurnoDetalle{sin(completo(), {"BOTON"})}.boton(), 0);
}

TEST(TurnoDetalleRecord, OptionalBlocksAndKeysAreAbsentNotGuessed) {
    const TurnoDetalle r{completo()};
    EXPECT_TRUE(r.conSos()) << "present whatever its value, null included";
    EXPECT_EQ(r.codigoTurno(), "9201");
    ASSERT_TRUE(r.ubicacion());
    // LATITUD is a text and LONGITUD a number in the same block; the position is read all the
    // same.
    EXPECT_DOUBLE_EQ(r.ubicacion()->latitud, 4.668);
    ASSERT_TRUE(r.tareas());
    EXPECT_EQ(r.tareas()->descripciones, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(r.observaciones(), "Uniforme negro");
    EXPECT_EQ(r.leerNumero("BLOQUE_PRICING", "CANTIDAD_HORAS"), 6);

    // The calls work from the inside out, each on the copy the one before returned. Only
    // UBICACION_SERVICIO goes from the state block, which itself stays. BLOQUE_DOCUMENTOS is not
    // in completo(), so the last call must leave the record as it is.
    const TurnoDetalle minimo{sin(sin(sin(sin(sin(completo(), {"BLOQUE_INFORMACION_ADICIONAL"}), {"BLOQUE_OBSERVACIONES"}),
                                          {"BLOQUE_ESTADO_UBICACION", "UBICACION_SERVICIO"}),
                                      {"BOTON_SOS"}),
                                  {"BLOQUE_DOCUMENTOS"})};
    EXPECT_FALSE(minimo.conSos());
    EXPECT_FALSE(minimo.ubicacion());
    EXPECT_FALSE(minimo.tareas());
    EXPECT_FALSE(minimo.observaciones());
    EXPECT_FALSE(minimo.tiene("BLOQUE_INFORMACION_ADICIONAL"));
    // Plain texts answer "" for a missing block, where the accessors above answer an empty
    // optional; neither throws.
    EXPECT_EQ(minimo.texto("BLOQUE_INFORMACION_ADICIONAL", "TRANSPORTE"), "");
    EXPECT_EQ(minimo.boton(), 1);

    Json blanco = completo();
    blanco["BLOQUE_OBSERVACIONES"]["OBSERVACIONES"] = " ";
    EXPECT_FALSE(TurnoDetalle{blanco}.observaciones()) << "a single blank shows nothing";

    // The heading of the tasks is optional by itself: without it the list still counts as present
    // and its heading reads as "".
    Json sinMensaje = completo();
    sinMensaje["BLOQUE_INFORMACION_ADICIONAL"]["TAREAS_TURNO"].erase("MENSAJE");
    ASSERT_TRUE(TurnoDetalle{sinMensaje}.tareas());
    EXPECT_EQ(TurnoDetalle{sinMensaje}.tareas()->mensaje, "");
    // A reply that is a list gives no record at all. The constructor is laxer: a record made
    // straight from a text exists, but has none of the blocks asked for.
    EXPECT_FALSE(fichaDetalleTurno::leerTurnoDetalle(Json::array()));
    EXPECT_FALSE(TurnoDetalle{Json("texto")}.tiene("BLOQUE_PRICING"));
}

// The two columns are paired by index, so a file without a name, or the reverse, has no row: three
// paths and one name give 1. A column that is missing, or is a text instead of a list, counts as
// empty, and a null block gives no rows.
TEST(TurnoDetalleRecord, DocumentListsStopAtTheShorterColumn) {
    const struct {
        Json bloque;
        std::size_t filas;
    } cases[] = {
        {Json::parse(R"({"RUTA_ARCHIVO": ["a.jpg", "b.jpg"], "NOMBRE_ARCHIVO": ["A", "B"]})"), 2},
        {Json::parse(R"({"RUTA_ARCHIVO": ["a.jpg", "b.jpg", "c.pdf"], "NOMBRE_ARCHIVO": ["A"]})"), 1},
        {Json::parse(R"({"RUTA_ARCHIVO": ["a.jpg"]})"), 0},
        {Json::parse(R"({"RUTA_ARCHIVO": "a.jpg", "NOMBRE_ARCHIVO": "A"})"), 0},
        {Json(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fichaDetalleTurno::documentos(c.bloque).size(), c.filas) << c.bloque.dump();
}

// The kept shift is written whole or not at all; observations fall back to one blank.
TEST(TurnoDetalleRecord, CacheRowNeedsEveryValueItKeeps) {
    // The row comes as an optional, so it is asserted before its fields are read.
    const auto fila = TurnoDetalle{completo()}.filaCache();
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->CODIGO_SERVICIO, "9201");
    // One value of the reply can fill two columns: the address goes to both LOCALIDAD and
    // DIRECCION, and the schedule goes unsplit to both the start and the end hour.
    EXPECT_EQ(fila->LOCALIDAD, "Carrera 11 # 84-20");
    EXPECT_EQ(fila->DIRECCION, "Carrera 11 # 84-20");
    EXPECT_EQ(fila->HORA_INICIO, "10:00 - 16:00");
    EXPECT_EQ(fila->HORA_FIN_SERVICIO, "10:00 - 16:00");
    EXPECT_EQ(fila->FECHA_FINAL_NECESIDAD, "2026-03-11");
    // completo() has no TIPO_NEGOCIO key, so this "1" is not copied from a field of that name.
    EXPECT_EQ(fila->TIPO_NEGOCIO, "1");
    // Numbers are kept as text: 4821 in the reply is "4821" in the row.
    EXPECT_EQ(fila->CODIGO_ACTIVACION, "4821");
    EXPECT_EQ(fila->HORAS_TOTALES, "6");

    // Each path takes away one thing, a whole block or a single key in it, and that alone must
    // cancel the row. They are tried one at a time, so no case hides behind another.
    const std::vector<std::vector<std::string>> faltantes = {
        {"BLOQUE_INFORMACION_TURNO", "QUIEN_RECIBE"},
        {"BLOQUE_INFORMACION_ADICIONAL"},
        {"BLOQUE_INFORMACION_ADICIONAL", "TRANSPORTE"},
        {"BLOQUE_ESTADO_UBICACION", "CODIGO_ACTIVACION"},
        {"BLOQUE_PRICING", "CODIGO_TURNO"},
        {"BLOQUE_INFORMACION_NEGOCIO", "CALIFICACION_NEGOCIO"},
    };
    for (const auto& ruta : faltantes) EXPECT_FALSE(TurnoDetalle{sin(completo(), ruta)}.filaCache()) << ruta.back();

    // The null entry is a marker for "no block at all"; the other two keep the block and set its
    // text. All three must end as the same single blank, and none may cancel the row as the
    // missing values above do.
    for (const Json& obs : {Json(), Json(""), Json(" ")}) {
        Json j = completo();
        if (obs.is_null())
            j.erase("BLOQUE_OBSERVACIONES");
        else
            j["BLOQUE_OBSERVACIONES"]["OBSERVACIONES"] = obs;
        ASSERT_TRUE(TurnoDetalle{j}.filaCache());
        EXPECT_EQ(TurnoDetalle{j}.filaCache()->OBSERVACIONES, " ") << obs.dump();
    }
}

// States are matched exactly, case included: "NT" gives 5 but "nt" gives nothing. FE, PFE and the
// empty state have no code, which is an empty optional and not a number such as 0.
TEST(Cancelacion, AnswerCodeByState) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"C", 1}, {"TC", 1}, {"TVC", 1}, {"SP", 1}, {"TVL", 1}, {"PC", 2}, {"TA", 3}, {"PTA", 4},
        {"NT", 5}, {"PNT", 6}, {"FE", std::nullopt}, {"PFE", std::nullopt}, {"", std::nullopt}, {"nt", std::nullopt}};
    for (const auto& [estado, codigo] : cases) EXPECT_EQ(cancelacion::tipoRespuesta(estado), codigo) << estado;
}

// With f = 40 a row takes 4f = 160 and a new date adds 30. Starting at 500, the first centre is
// 500 - 40 + 80 = 540; a second row of the same date stands at 700, and a third with a new date at
// 700 + 160 + 30 = 890.
TEST(ShiftListRows, DateHeadersOpenEachNewDate) {
    const double f = 40, inicio = 500, alto = 28;
    struct Case {
        const char* what;
        std::vector<std::string> fechas;
        std::vector<bool> encabezado;
        std::vector<double> centros;
    };
    // A date is compared only with the row just before it, and as text. So a date that returns
    // after another opens a header again, and "2026-3-11" differs from "2026-03-11". The expected
    // centres grow by 30 with each header after the first.
    const Case cases[] = {
        {"one row", {"2026-03-11"}, {true}, {inicio - 60 + 20 + 2 * f}},
        {"same date touches", {"2026-03-11", "2026-03-11", "2026-03-12"}, {true, false, true},
         {inicio - 40 + 2 * f, inicio - 40 + 6 * f, inicio - 40 + 10 * f + 30}},
        {"a date again after another", {"2026-03-11", "2026-03-12", "2026-03-11"}, {true, true, true},
         {inicio - 40 + 2 * f, inicio - 40 + 6 * f + 30, inicio - 40 + 10 * f + 60}},
        {"compared as received", {"2026-03-11", "2026-3-11"}, {true, true}, {inicio - 40 + 2 * f, inicio - 40 + 6 * f + 30}},
        {"no rows", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto lugares = turnos::colocarFilas(c.fechas, inicio, alto, f);
        // Asserted, not expected: the loop below indexes the expected columns by the size of the
        // result.
        ASSERT_EQ(lugares.size(), c.fechas.size()) << c.what;
        for (std::size_t i = 0; i < lugares.size(); ++i) {
            EXPECT_EQ(lugares[i].encabezado.has_value(), c.encabezado[i]) << c.what << " row " << i;
            EXPECT_DOUBLE_EQ(lugares[i].centro, c.centros[i]) << c.what << " row " << i;
            // Later headers hang from the previous row: with its centre at 700, its lower edge is
            // 780, the header stands at 790 and the separator at 805. The first row has no row
            // above it and is left to the check after the loop.
            if (i > 0 && lugares[i].encabezado) {
                EXPECT_DOUBLE_EQ(*lugares[i].encabezado, lugares[i - 1].centro + 2 * f + 10) << c.what;
                EXPECT_DOUBLE_EQ(*lugares[i].separador, lugares[i - 1].centro + 2 * f + 25) << c.what;
            }
        }
    }
    // The first separator is measured from the start of the list and the header's height: 500 - 60
    // + 28 / 2 = 454.
    EXPECT_DOUBLE_EQ(*turnos::colocarFilas({"x"}, inicio, alto, f)[0].separador, inicio - 60 + alto / 2);
}

// The reach is a whole panel height to each side of the centre, not half, and its ends count as
// inside. A centre of 1000 with a height of 160 reaches from 840 to 1160. A header at 900 moves
// the upper end to 900 - 160 = 740.
TEST(ShiftListRows, ARowIsInTheWindowWhenAnyPartOfItOrItsHeaderIs) {
    const double alto = 160;  // the panel's height
    turnos::LugarFila conEncabezado;
    conEncabezado.encabezado = 900;
    conEncabezado.centro = 1000;
    turnos::LugarFila sola;
    sola.centro = 1000;
    struct Case {
        const char* what;
        // Held by reference, so both places must outlive the table; they are locals declared
        // before it.
        const turnos::LugarFila& lugar;
        double arriba, abajo;
        bool dentro;
    };
    const Case cases[] = {
        {"inside", sola, 0, 2000, true},
        {"its reach's top at the window's bottom", sola, 0, 840, true},
        {"just under the window", sola, 0, 839, false},
        {"its reach's bottom at the window's top", sola, 1160, 3000, true},
        {"just above the window", sola, 1161, 3000, false},
        {"only its header's reach shows", conEncabezado, 0, 740, true},
        {"above its header's reach", conEncabezado, 0, 739, false},
    };
    for (const Case& c : cases) EXPECT_EQ(turnos::filaEnVentana(c.lugar, c.arriba, c.abajo, alto), c.dentro) << c.what;
}

}  // namespace
