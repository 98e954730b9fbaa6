// The older CV forms' date rules and checks, the rows they read from the older scripts' lists and
// the bodies they send (plain percent-encoded values).
#include <gtest/gtest.h>

#include "editar_experiencia/editar_experiencia.h"

namespace {

using motor::Json;
using namespace editar_experiencia;

// Table test of the three date rules. An accepted value comes back as two digits, so "5" gives
// "05". An empty box gives its label and no message. A refused value also falls back to the label,
// with the message that belongs to its box. The flag differs among refusals: "0" and "00" set it,
// while "32", "3a" and month "13" do not, and both refused years do.
TEST(EditarExperiencia, DateBoxesByTheirRules) {
    struct Caso {
        // A plain function pointer lets the day, month and year rules share one table.
        ReglaFecha (*regla)(const std::string&);
        const char* escrito;
        ReglaFecha esperada;
    };
    const char* dia = "El día ingresado no es válido";
    const char* mes = "El mes ingresado no es válido";
    const char* anio = "La fecha debe ser mayor a 1950";
    for (const Caso& c : std::vector<Caso>{
             {reglaDia, "", {"Día", false, ""}},       {reglaDia, "5", {"05", false, ""}},
             {reglaDia, "15", {"15", false, ""}},      {reglaDia, "31", {"31", false, ""}},
             {reglaDia, "0", {"Día", true, dia}},      {reglaDia, "00", {"Día", true, dia}},
             {reglaDia, "32", {"Día", false, dia}},    {reglaDia, "3a", {"Día", false, dia}},
             {reglaMes, "3", {"03", false, ""}},       {reglaMes, "12", {"12", false, ""}},
             {reglaMes, "13", {"Mes", false, mes}},    {reglaMes, "0", {"Mes", true, mes}},
             {reglaAnio, "", {"Año", false, ""}},      {reglaAnio, "1949", {"Año", true, anio}},
             {reglaAnio, "1950", {"1950", false, ""}}, {reglaAnio, "20x0", {"Año", true, anio}},
         })
        EXPECT_EQ(c.regla(c.escrito), c.esperada) << c.escrito;
}

// An unfilled box holds its label, not an empty string, so textoFecha must treat "Día", "Mes" or
// "Año" as missing and give no date at all. Complete parts are joined by dashes in the order day,
// month, year.
TEST(EditarExperiencia, ADateNeedsAllThreeBoxes) {
    EXPECT_EQ(textoFecha("05", "03", "1970"), "05-03-1970");
    EXPECT_EQ(textoFecha("Día", "03", "1970"), std::nullopt);
    EXPECT_EQ(textoFecha("05", "Mes", "1970"), std::nullopt);
    EXPECT_EQ(textoFecha("05", "03", "Año"), std::nullopt);
}

// Each check starts from a complete record and takes away one thing, so a failure points to a
// single requirement.
TEST(EditarExperiencia, TheFormsRequireTheirFields) {
    const Estudio estudio{.nivel = "6", .institucion = "1", .titulo = "Chef", .inicio = "01-02-2010", .fin = "01-02-2012", .estudiaAqui = false};
    EXPECT_TRUE(completo(estudio));
    // The last case also marks the study as ongoing, which does not excuse the missing end.
    // Experiencia behaves the other way: there trabajaAqui makes the end optional.
    for (auto quitar : std::vector<void (*)(Estudio&)>{[](Estudio& e) { e.nivel.clear(); },
                                                       [](Estudio& e) { e.institucion.clear(); },
                                                       [](Estudio& e) { e.titulo.clear(); },
                                                       [](Estudio& e) { e.inicio.reset(); },
                                                       // still studying there: an approximate end is asked for
                                                       [](Estudio& e) { e.fin.reset(), e.estudiaAqui = true; }}) {
        // A fresh copy per case keeps earlier removals from adding up and hiding a field that is
        // no longer required.
        Estudio e = estudio;
        quitar(e);
        EXPECT_FALSE(completo(e));
    }
    // The empty cargo is deliberate: the record must count as complete without it, and so cargo is
    // missing from the removals below.
    const Experiencia experiencia{.cargo = "", .negocio = "Café", .jefe = "Ana", .telefono = "300", .inicio = "01-02-2010", .fin = "01-02-2012", .trabajaAqui = false};
    EXPECT_TRUE(completo(experiencia));
    // The same record without an end is tried twice: incomplete at first, then complete once
    // trabajaAqui is set.
    Experiencia sinFin = experiencia;
    sinFin.fin.reset();
    EXPECT_FALSE(completo(sinFin));
    sinFin.trabajaAqui = true;
    EXPECT_TRUE(completo(sinFin));
    for (auto quitar : std::vector<void (*)(Experiencia&)>{[](Experiencia& e) { e.negocio.clear(); },
                                                           [](Experiencia& e) { e.jefe.clear(); },
                                                           [](Experiencia& e) { e.telefono.clear(); },
                                                           [](Experiencia& e) { e.inicio.reset(); }}) {
        Experiencia e = experiencia;
        quitar(e);
        EXPECT_FALSE(completo(e));
    }
}

// Studies are read up to "tam", experience up to a fixed 20 positions. In the first reply position
// 2 has a null code and position 4 has no code at all, so 4 positions give 2 rows. Codes may be
// numbers or strings and come out as text.
TEST(EditarExperiencia, ListRowsSkipPositionsWithoutACode) {
    const Json estudios = Json::parse(R"({"tam": 4, "I_COD_ESTUDIO": [7, null, "9"],
        "C_DESCRIPCION": ["Chef", "Bachiller", "Barista", "Sobra"], "NOMBRE_U": ["SENA", "Colegio", "Escuela", "X"]})");
    EXPECT_EQ(filasEstudios(estudios), (std::vector<Fila>{{"7", "Chef", "Institución:SENA"}, {"9", "Barista", "Institución:Escuela"}}));
    // The count decides, not the lists: zero, or a count that is not a number, gives no rows even
    // though one full row is there.
    EXPECT_TRUE(filasEstudios(Json::parse(R"({"tam": 0, "I_COD_ESTUDIO": [1], "C_DESCRIPCION": ["a"], "NOMBRE_U": ["b"]})")).empty());
    EXPECT_TRUE(filasEstudios(Json::parse(R"({"tam": "dos", "I_COD_ESTUDIO": [1], "C_DESCRIPCION": ["a"], "NOMBRE_U": ["b"]})")).empty());

    Json experiencia = {{"I_CODIGO", Json::array()}, {"C_NOMBRE", Json::array()}, {"C_OBSERVACIONES", Json::array()}};
    for (int i = 1; i <= 25; ++i) {
        // An empty string as code, the counterpart of the null above, must skip the position too.
        experiencia["I_CODIGO"].push_back(i == 3 ? Json("") : Json(i));
        experiencia["C_NOMBRE"].push_back("Negocio " + std::to_string(i));
        experiencia["C_OBSERVACIONES"].push_back("Mesero");
    }
    const auto filas = filasExperiencia(experiencia);
    // 20 positions less one skipped make 19. The skip does not pull in position 21, so the last
    // code below is "20". The assert must come first, because front and back need a non-empty
    // vector.
    ASSERT_EQ(filas.size(), 19u);  // positions 1 to 20, the third without its code
    EXPECT_EQ(filas.front(), (Fila{"1", "Negocio 1  Cargo: Mesero", ""}));
    EXPECT_EQ(filas.back().codigo, "20");
}

// Bodies are compared as whole strings, so field order counts too. A space becomes "+", "ñ" its
// two UTF-8 bytes "%C3%B1", and "&" becomes "%26" so that it cannot start a new field, while the
// colon stays as typed.
TEST(EditarExperiencia, TheOlderBodiesArePercentEncodedWithColonsKept) {
    const Estudio e{.nivel = "10", .institucion = "4", .titulo = "Cocina: 1 año & más", .inicio = "05-03-2015",
                    .fin = "01-12-2017", .estudiaAqui = false};
    const auto p = peticionAgregarEstudio("101", e);
    EXPECT_EQ(p.script, "/ingresarDatospersona.php");
    EXPECT_EQ(PeticionServidor::cuerpo(p),
              "QUERY=AGREGAR_ESTUDIO&codigo_persona=101&codigo_institucion=4&nivel_academico=10&fecha_inicio=05-03-2015"
              "&fecha_fin=01-12-2017&c_descripcion=Cocina:+1+a%C3%B1o+%26+m%C3%A1s&estadEst=T");
    // The business name goes out twice, as nombre_empresa and nombre_comercial. With cargo empty,
    // c_observaciones is still sent, as a single encoded space.
    const Experiencia x{.cargo = "", .negocio = "Café 9:5", .jefe = "Ana", .telefono = "300", .inicio = "05-03-2015",
                        .fin = "01-12-2017", .trabajaAqui = false};
    EXPECT_EQ(PeticionServidor::cuerpo(peticionAgregarExperiencia("201", x)),
              "QUERY=AGREGAR_EXPERIENCIA&codigo_rol=201&nombre_empresa=Caf%C3%A9+9:5&nombre_comercial=Caf%C3%A9+9:5"
              "&codigo_cargo=12&fecha_inicio=05-03-2015&fecha_fin=01-12-2017&nombre_jefe=Ana&numero_telefono=300"
              "&confirmacion=2&c_observaciones=+");
    EXPECT_EQ(PeticionServidor::cuerpo(peticionEliminarEstudio("12")), "QUERY=ELIMINAR_ESTUDIO&codigo_estudio=12");
    // Deleting an experience goes to a different script from the one that adds a study.
    EXPECT_EQ(peticionEliminarExperiencia("3").script, "/selectpersonas.php");
    EXPECT_EQ(PeticionServidor::cuerpo(peticionEstudios("101")), "QUERY=SELECT_ESTUDIOS&codigo_persona=101");
}

}  // namespace
