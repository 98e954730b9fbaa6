// The offline view's panels drawn from the kept shift, as the offline start reads it back.
#include "Pantallas/Negocio/fichaDetalle.h"

#include <gtest/gtest.h>

#include "fontsize.h"
#include "motor/scene/display.h"
#include "tests/support/app_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

using motor::Object;

// The kept shift, with every column as text. Address and district are equal, and both hour columns
// hold the whole range "08:00 - 14:00", so the panels repeat them in the texts expected below.
filesqlite::Registro turno() {
    return {{{"CODIGO_NEGOCIO", "3"},        {"NOMBRE_NEGOCIO", "Hotel Andino"},   {"LOCALIDAD", "Carrera 11 # 84-20"},
             {"DIRECCION", "Carrera 11 # 84-20"}, {"FECHA_SERVICIO", "2026-03-10"}, {"HORA_INICIO", "08:00 - 14:00"},
             {"HORA_FIN_SERVICIO", "08:00 - 14:00"}, {"QUIEN_RECIBE", "Laura"},     {"HORAS_TOTALES", "2.5"},
             {"VALOR_HORA", "1000001"},      {"DESCRIPCION_AREA", "Mesero"},       {"CALIFICACION_NEGOCIO", "3"},
             {"CODIGO_ACTIVACION", "4821"},  {"ALIMENTACION", "Almuerzo"},         {"TRANSPORTE", "No"},
             {"OBSERVACIONES", "Uniforme negro"}}};
}

filesqlite::Registro tarea(const std::string& descripcion) { return {{{"DESCRIPCION_TAREA", descripcion}}}; }

// Gives each test an empty group to draw in; the panels are then checked through the texts and
// positions found under it.
class PanelesOffline : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        g = motor::display::newGroup();
    }
    // Counts filled stars through all nested groups. They are recognised only by width, between
    // 0.4 and 0.6 of fontsize, so a change in the size of the stars or of another image in the
    // panel needs a change here. The small margin keeps out images exactly 0.6 wide.
    int estrellasLlenas(Object root) {
        int n = 0;
        for (int i = 0; i < root.numChildren(); ++i) {
            Object c = root.child(i);
            n += c.numChildren() > 0 ? estrellasLlenas(c) : 0;
            if (c.kind() == motor::Kind::Image && c.width() < 0.6 * fontsize - 1e-6 && c.width() > 0.4 * fontsize) ++n;
        }
        return n;
    }
    Object g;
};

TEST_F(PanelesOffline, MoneyCarriesCommasAndTheTotalKeepsItsFraction) {
    fichaDetalle::DetallePricing(100, g, turno());
    EXPECT_FALSE(obrix_test::buscar(g, [](const Object& o) { return o.text() == "Valor por hora  $1,000,001"; }).isNull());
    EXPECT_FALSE(obrix_test::buscar(g, [](const Object& o) { return o.text() == "Horas X 2.5"; }).isNull());
    // 1000001 times 2.5 is 2500002.5: the commas group the whole part and the half is not rounded
    // away.
    EXPECT_FALSE(obrix_test::buscar(g, [](const Object& o) { return o.text() == "Total $2,500,002.5"; }).isNull());
    EXPECT_FALSE(obrix_test::buscar(g, [](const Object& o) { return o.text() == "2026-03-10 08:00 - 14:00 - 08:00 - 14:00"; }).isNull());
}

TEST_F(PanelesOffline, TheBusinessPanelAlwaysShowsFiveStarsAndTheAddressTwice) {
    Object panel = fichaDetalle::DetalleTurnoInformacionNegocio(100, 0, 0, g, turno());
    // The panel is placed by its centre, so half of its height is taken off to get the top edge.
    EXPECT_NEAR(panel.y() - panel.height() / 2, 100, 1e-6) << "its top at the y given";
    for (const char* t : {"Localidad : Carrera 11 # 84-20", "Dirección Carrera 11 # 84-20", "Quién recibe : Laura",
                          "Turno 08:00 - 14:00 - 08:00 - 14:00", "$1,000,001", "Hotel Andino"})
        EXPECT_FALSE(obrix_test::buscar(g, [&](const Object& o) { return o.text() == t; }).isNull()) << t;
    EXPECT_EQ(estrellasLlenas(g), 5) << "five filled stars for a business rated 3";
}

TEST_F(PanelesOffline, TheTasksPanelEndsUnderItsLastLine) {
    struct Case {
        filesqlite::Filas tareas;
        std::string ultimo;
    };
    // With no tasks the heading itself is the last line, so the panel's end is measured from it.
    const Case cases[] = {
        {{}, "Tareas"},
        {{tarea("Montaje"), tarea("Cierre")}, "* Cierre"},
    };
    for (const Case& c : cases) {
        // A new group for each case, so that the search cannot find a line from the previous
        // panel.
        g.remove();
        g = motor::display::newGroup();
        Object panel = fichaDetalle::DetalleTurnoTareas(100, g, c.tareas);
        Object ultimo = obrix_test::buscar(g, [&](const Object& o) { return o.text() == c.ultimo; });
        ASSERT_FALSE(ultimo.isNull()) << c.ultimo;
        // The text is placed by its centre too, so adding half its height gives its lower edge;
        // the panel lies 9 * fontsize above that, whatever the number of tasks.
        EXPECT_NEAR(panel.y(), ultimo.y() + ultimo.height() / 2 - 9 * fontsize, 1e-6) << c.ultimo;
    }
    // The older screen's variant reads a DESCRIPCION_TAREA list of its own.
    g.remove();
    g = motor::display::newGroup();
    // The second entry is a number and must still be printed as a line, "* 3".
    fichaDetalle::DetalleTurnoTareasSolicitud(100, g, motor::Json{{"DESCRIPCION_TAREA", {"Barra", 3}}});
    EXPECT_FALSE(obrix_test::buscar(g, [](const Object& o) { return o.text() == "* 3"; }).isNull());
}

TEST_F(PanelesOffline, ObservationsPanelFollowsItsTextAndTheCodePanelShowsTheCode) {
    Object corto = fichaDetalle::DetalleTurnoObservaciones(100, g, turno());
    filesqlite::Registro largo = turno();
    largo.columnas["OBSERVACIONES"] = "Presentarse con uniforme negro, zapatos cerrados y el cabello recogido antes de las siete";
    // Both panels start at 100, each in its own group, so the difference in their final y comes
    // from the length of the text alone.
    Object grupoLargo = motor::display::newGroup();
    Object alto = fichaDetalle::DetalleTurnoObservaciones(100, grupoLargo, largo);
    EXPECT_GT(alto.y(), corto.y()) << "a longer text moves the panel down with it";
    fichaDetalle::DetalleTurnoCodigoActivacion(300, g, turno());
    EXPECT_FALSE(obrix_test::buscar(g, [](const Object& o) { return o.text() == "Código activación  4821"; }).isNull());
}

}  // namespace
