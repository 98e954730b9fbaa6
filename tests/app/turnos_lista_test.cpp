// The shift list with a long tab: the rows near the window are drawn with the reply, the last one
// too (the list reaches its full length at once), and the others as the list comes to them.
#include <gtest/gtest.h>

#include "menu_trab_prin/campos.h"
#include "motor/codec/json.h"
#include "motor/net/fake_transport.h"
#include "motor/scene/object.h"
#include "motor/time/clock.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/app_fixture.h"
#include "turnos/turnos.h"

namespace {

using motor::Json;

// `n` shifts of the tab "Solicitudes", two to a date.
std::string solicitudes(int n) {
    Json cols = Json::object();
    for (const char* c : {"CODIGO_DISPONIBILIDAD", "CODIGO_AREA", "DESCRIPCION_AREA", "NOMBRE_NEGOCIO", "CODIGO_NEGOCIO",
                          "TIPO_NEGOCIO", "CALIFCACION", "FECHA_NECESIDAD", "HORA_NECESIDAD", "HORA_FINAL_NECESIDAD",
                          "VALOR_TOTAL", "ESTADO"})
        cols[c] = Json::array();
    for (int i = 0; i < n; ++i) {
        cols["CODIGO_DISPONIBILIDAD"].push_back(10000 + i);
        cols["CODIGO_AREA"].push_back(1);
        cols["DESCRIPCION_AREA"].push_back("Mesero");
        cols["NOMBRE_NEGOCIO"].push_back("Negocio " + std::to_string(i + 1));
        cols["CODIGO_NEGOCIO"].push_back(1 + i % 3);
        cols["TIPO_NEGOCIO"].push_back("Bar");
        cols["CALIFCACION"].push_back(4);
        cols["FECHA_NECESIDAD"].push_back("2026-04-" + std::to_string(10 + i / 2 % 20));
        cols["HORA_NECESIDAD"].push_back("08:00");
        cols["HORA_FINAL_NECESIDAD"].push_back("16:00");
        cols["VALOR_TOTAL"].push_back(96000);
        cols["ESTADO"].push_back(0);
    }
    return motor::codec::encodeJson(Json{{"SOLICITUDES", n}, {"PENDIENTES", 0}, {"CONFIRMADOS", 0},
                                         {"DATOS_SOLICITADOS", cols}, {"DATOS_PENDIENTES", Json::object()},
                                         {"DATOS_CONFIRMADOS", Json::object()}});
}

class ListaLarga : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        menu_trab_prin::codigo_rol_persona = "201";
        fake.answer("ServicioDisponibilidad/ConsultarServiciosActivosVidizuv", motor::net::FakeAnswer::json(solicitudes(120)));
    }
    static bool dibujada(int fila) { return obrix_test::textoEnPantalla("Negocio " + std::to_string(fila)).alive(); }
    motor::net::FakeTransport fake;
};

TEST_F(ListaLarga, RowsAreDrawnAsTheListComesNearThemAndTheListKeepsItsFullLength) {
    turnos::main(0);
    motor::clock::advance(0);
    ASSERT_TRUE(dibujada(1));
    EXPECT_TRUE(dibujada(120)) << "the last row, so the list reaches as far as it will";
    EXPECT_FALSE(dibujada(60));

    motor::widgets::ScrollView lista = motor::widgets::ScrollView::find("turnos_lista");
    const double largo = lista.scrollExtent();
    lista.scrollToPosition(-lista.maxScroll() / 2);
    EXPECT_TRUE(dibujada(60)) << "a jump draws the rows it lands on";
    EXPECT_DOUBLE_EQ(lista.scrollExtent(), largo);

    // A glide draws the rows on its way, frame by frame.
    lista.scrollToPosition(-lista.maxScroll() / 4, 300);
    motor::clock::advance(400);
    EXPECT_TRUE(dibujada(30));

    // A row drawn late keeps its own number: its touch area lies on its own panel.
    const motor::Object area = obrix_test::objeto("30");
    ASSERT_TRUE(area.alive());
    EXPECT_NEAR(area.y(), obrix_test::textoEnPantalla("Negocio 30").y(), area.height() / 2);
}

}  // namespace
