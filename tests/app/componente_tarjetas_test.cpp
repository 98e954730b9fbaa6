// The toolkit's cards and rows as the lists draw them from the server's records.
#include "Vista/Componentes/componente.h"

#include <gtest/gtest.h>

#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/codec/json.h"
#include "motor/scene/display.h"
#include "tests/app/menu_trab_prin_support.h"

namespace {

using motor::Json;
using motor::Object;
using obrix_test::buscar;

// Matches the whole text exactly, so "Total" does not find a longer label. The result is a null
// object when nothing matches, which the tests use to show that a text was not drawn.
Object texto(Object root, const std::string& t) {
    return buscar(root, [&](const Object& o) { return o.kind() == motor::Kind::Text && o.text() == t; });
}

// The first rounded rectangle drawn: the card itself.
Object tarjeta(Object root) { return root.child(0); }

// Each test draws into a fresh group. The font size is fixed first because the cards take their
// widths and gaps from it.
class Tarjetas : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        g = motor::display::newGroup();
    }
    Object g;
};

// The border colours of a validated card and of a plain one.
const motor::Color kTeal = motor::Color::rgb255(43, 165, 151);
const motor::Color kGris = motor::Color::rgb255(204, 204, 204);

// The profile cards mark a validated entry by its own TIPO (experience 1, studies 2; a number or
// its text) and move the mark down with the third line when a description box follows.
TEST_F(Tarjetas, ProfileCardsMarkTheirOwnValidatedType) {
    // The validated number depends on the card: 1 for experience, 2 for studies, so the same TIPO
    // 1 marks one and not the other. A description of one space counts as none and gets no box.
    struct Case {
        const char* what;
        bool estudio;
        Json tipo;
        std::string descripcion;
        bool validado;
        bool caja;
    };
    const Case cases[] = {
        {"experience TIPO 1 with description", false, 1, "Atención de mesas", true, true},
        {"experience TIPO 2", false, 2, "", false, false},
        {"study TIPO 2 with description", true, 2, "Técnico en cocina", true, true},
        {"study TIPO \"2\" as text", true, "2", " ", true, false},
        {"study TIPO 1 with description", true, 1, "Curso", false, true},
        {"study without TIPO", true, nullptr, "", false, false},
    };
    for (const Case& c : cases) {
        // The earlier card is removed first, otherwise the searches by text would find its words.
        g.remove();
        g = motor::display::newGroup();
        // The server sends columns, not records: each key holds a list, and the last argument of
        // the card picks the row, here 0.
        Json cols = c.estudio ? Json{{"NIVEL_ACADEMICO", {"Técnico"}}, {"INSTITUCION", {"SENA"}}, {"CIUDAD", {"Bogotá"}},
                                     {"FECHA", {"2019"}}, {"TIPO", {c.tipo}}, {"DESCRIPCION_ESTUDIO", {c.descripcion}}}
                              : Json{{"CARGO", {"Mesera"}}, {"EMPRESA", {"La Candelaria"}},
                                     {"CIUDAD_EXPERIENCIA", {"Bogotá"}}, {"FECHA", {"2020"}}, {"TIPO", {c.tipo}},
                                     {"DESCRIPCION_EXPERIENCIA", {c.descripcion}}};
        const double w = 9.5 * fontsize;
        const double siguiente = c.estudio ? componente::fichaEstudio(cols, 384, 300, w, g, 0)
                                           : componente::fichaExperiencia(cols, 384, 300, w, g, 0);
        Object palabra = texto(g, "Validado");
        EXPECT_EQ(!palabra.isNull(), c.validado) << c.what;
        EXPECT_EQ(tarjeta(g).strokeColor(), c.validado ? kTeal : kGris) << c.what;
        Object tercera = texto(g, "Bogotá");
        ASSERT_FALSE(tercera.isNull()) << c.what;
        // The mark shares the third line with the city, so when a description box pushes that line
        // up or down, the two must move together.
        if (c.validado) {
            EXPECT_NEAR(palabra.y(), tercera.y(), 1e-6) << c.what;
        }
        Object desc = c.descripcion.empty() ? Object{} : texto(g, c.descripcion);
        // This can fail only for cases with a box; the cases without one are settled by the
        // returned position below.
        EXPECT_EQ(!desc.isNull() && c.caja, c.caja) << c.what;
        if (c.caja) {
            EXPECT_GT(desc.y(), tercera.y()) << c.what << ": the description box lies below the third line";
            EXPECT_GT(siguiente, desc.y()) << c.what;
        } else {
            // The function returns where the card ends. Without a box that is at most a hundredth
            // of the width below the 300 it was given; with one it lies under the description.
            EXPECT_LT(siguiente, 300 + 0.01 * w) << c.what;
        }
    }
}

// The value counts as validated when it reads as the number 1, also as the text "1". Words such as
// "sí" and null read as not validated.
TEST_F(Tarjetas, LanguageCardReadsValidadoAsANumber) {
    const std::pair<Json, bool> cases[] = {{1, true}, {"1", true}, {0, false}, {"sí", false}, {nullptr, false}};
    for (const auto& [validado, esperado] : cases) {
        g.remove();
        g = motor::display::newGroup();
        Json cols{{"I_CODIGO_IDIOMA", {2}}, {"C_IDIOMA", {"Inglés"}}, {"I_NIVEL", {"Intermedio"}}, {"VALIDADO", {validado}}};
        const double abajo = componente::fichaIdioma(cols, 384, 300, 9.5 * fontsize, g, 0);
        Object palabra = texto(g, "Validado");
        EXPECT_EQ(!palabra.isNull(), esperado) << validado.dump();
        // The height is the same with and without the mark: a tenth of the width, so 0.95 fontsize
        // below 300.
        EXPECT_NEAR(abajo, 300 + 0.1 * 9.5 * fontsize, 1e-6);
        EXPECT_FALSE(texto(g, "Inglés").isNull());
        // The mark stands in the card's right half, clear of the level beside the flag.
        if (esperado) {
            EXPECT_GT(palabra.x(), 384 + fontsize) << validado.dump();
        }
    }
}

// Row 3 is asked of a column with one entry, an empty column and columns that are absent. All must
// give empty texts without an error, and the first row's "Mesera" must not be drawn in their
// place.
TEST_F(Tarjetas, ARowPastTheColumnsDrawsEmptyTexts) {
    Json cols{{"CARGO", {"Mesera"}}, {"EMPRESA", Json::array()}};
    componente::fichaExperiencia(cols, 384, 300, 9.5 * fontsize, g, 3);
    EXPECT_TRUE(texto(g, "Mesera").isNull());
    EXPECT_TRUE(motor::containedErrors().empty());
}

// Amounts arrive as a number or as text and are written the same way: 112000 and "14000" become
// $112,000 and $14,000. The hours line joins the count with the total, 8 and $112,000.
TEST_F(Tarjetas, HistoryCardWritesMoneyWithCommas) {
    const Json r{{"NOMBRE_NEGOCIO", "Hotel Andino"}, {"NOMBRE_AREA", "Mesero"}, {"VALOR_TOTAL", 112000},
                 {"VALOR_HORA", "14000"}, {"NUMERO_HORAS", 8}, {"FECHA", "2026-03-01"}, {"CODIGO_SERVICIO", 9005}};
    int toques = 0;
    componente::fichaHistorial(r, 384, 400, 9.5 * fontsize, g,
                               [&](const motor::TouchEvent& e) {
                                   // A tap sends more than one phase, so only its end is counted
                                   // and one tap gives one.
                                   if (e.phase == motor::Phase::Ended) ++toques;
                                   return true;
                               },
                               "9005");
    for (const char* t : {"$112,000", "$14,000", "8($112,000)", "2026-03-01", "Código del turno: 9005", "Total",
                          "Número de horas", "Hotel Andino", "Mesero"})
        EXPECT_FALSE(texto(g, t).isNull()) << t;
    obrix_test::tocar(texto(g, "Ver detalles"));
    EXPECT_EQ(toques, 1);
}

TEST_F(Tarjetas, RatingRowWritesTheTappedStar) {
    // Form variables are global, so a value left by an earlier test could pass for the tap's
    // result.
    valoresFormulario::remove("calif1");
    componente::seccion_calificacion("Puntualidad", 384, 400, 9 * fontsize, g, "estrellas1", "calif1");
    EXPECT_FALSE(texto(g, "Puntualidad").isNull());
    // Each selectable star carries its number as its id, and the tap writes that number under the
    // name given last.
    Object cuarta = obrix_test::conId(g, "4");
    ASSERT_FALSE(cuarta.isNull());
    obrix_test::tocar(cuarta);
    EXPECT_EQ(valoresFormulario::texto("calif1"), "4");

    Object soloLectura = motor::display::newGroup();
    // With a rating already given, here 3, the stars are drawn without those ids, so there is
    // nothing to choose.
    componente::seccion_calificacion("Trato", 384, 600, 9 * fontsize, soloLectura, "e2", "calif2", 3);
    EXPECT_TRUE(obrix_test::conId(soloLectura, "4").isNull()) << "a given rating is not selectable";
}

// Step 2 of 3 is the child at index 1. The dots stand half a fontsize apart starting 0.8 left of
// 384, so they fall at -0.8, -0.3 and +0.2 fontsize from it.
TEST_F(Tarjetas, StepDotsColourOnlyTheCurrentOne) {
    componente::stepCircle(g, 0, 0.2 * fontsize, 900, 2, 3, "E9AE34", "E6E6E6");
    ASSERT_EQ(g.numChildren(), 3);
    const motor::Color amarillo = g.child(1).fill();
    EXPECT_NE(g.child(0).fill(), amarillo);
    EXPECT_EQ(g.child(0).fill(), g.child(2).fill());
    EXPECT_NEAR(g.child(1).x() - g.child(0).x(), 0.5 * fontsize, 1e-9);
    EXPECT_NEAR(g.child(0).x(), 384 - 0.8 * fontsize, 1e-9);
}

}  // namespace
