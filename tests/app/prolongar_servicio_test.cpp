// The business-side extension's time arithmetic and its two requests, exactly as they are sent.
#include <gtest/gtest.h>

#include "PeticionServidor/PeticionServidor.h"
#include "prolongar_servicio/prolongar_servicio.h"

namespace {

using prolongar_servicio::Hora;

// Hours stay on the 12-hour clock with a PM flag: "12:30 AM" reads as {12, 30, false}, not as hour
// 0. An empty text reads as 12:00 AM, so the caller gets a real hour even when no end was booked.
TEST(ProlongarServicio, TheStartIsReadFromTheBookedEndsText) {
    const std::pair<const char*, Hora> casos[] = {
        {"06:00 PM", {6, 0, true}}, {"11:30 PM", {11, 30, true}}, {"12:00 PM", {12, 0, true}}, {"12:30 AM", {12, 30, false}},
        {"01:00 AM", {1, 0, false}}, {"10:00 PM", {10, 0, true}}, {"", {12, 0, false}}};
    for (const auto& [texto, hora] : casos) EXPECT_EQ(prolongar_servicio::leerInicio(texto), hora) << texto;
    // Writing is not the exact inverse of reading: the hour loses its leading zero, so "06:00 PM"
    // would come back as "6:00 PM".
    EXPECT_EQ(prolongar_servicio::textoHora({5, 30, false}), "5:30 AM");
    EXPECT_EQ(prolongar_servicio::textoHora({12, 0, true}), "12:00 PM");
}

// An end at or before the start belongs to the next day. From 12:00 PM to 12:30 AM the difference
// is 0.5 - 12 = -11.5, and adding 24 gives 12.5 hours; equal hours give a full 24, not 0.
TEST(ProlongarServicio, TheLengthRunsAcrossMidnightAndIsHeldToHalfTheBookedShift) {
    struct Caso {
        Hora inicio, fin;
        double horas;
        double reservado;  // the booked shift's hours
        bool admitido;
        const char* reloj;
    };
    const Caso casos[] = {
        {{6, 0, true}, {10, 0, true}, 4, 8, true, "4h"},
        {{6, 0, true}, {10, 30, true}, 4.5, 8, false, "4.5h"},
        {{10, 0, true}, {2, 0, false}, 4, 8, true, "4h"},
        {{10, 0, true}, {12, 0, false}, 2, 3, false, "2h"},
        {{11, 30, false}, {12, 0, true}, 0.5, 1, true, "0.5h"},
        {{11, 30, true}, {12, 0, false}, 0.5, 1, true, "0.5h"},
        {{10, 0, true}, {10, 0, true}, 24, 47, false, "24h"},
        {{10, 0, true}, {10, 0, true}, 24, 48, true, "24h"},
        {{12, 0, true}, {12, 30, false}, 12.5, 25, true, "12.5h"},
        {{6, 0, true}, {7, 30, true}, 1.5, 3, true, "1.5h"},
        {{6, 0, true}, {8, 0, true}, 2, 3, false, "2h"},
    };
    for (const Caso& c : casos) {
        const double h = prolongar_servicio::duracion(c.inicio, c.fin);
        EXPECT_DOUBLE_EQ(h, c.horas) << prolongar_servicio::textoHora(c.inicio) << " - " << prolongar_servicio::textoHora(c.fin);
        // The limit is inclusive: 4 hours of 8 pass and 4.5 do not, while 24 of 47 fail because
        // half is 23.5.
        EXPECT_EQ(prolongar_servicio::dentroDelLimite(h, c.reservado), c.admitido) << h << " of " << c.reservado;
        EXPECT_EQ(prolongar_servicio::textoReloj(h), c.reloj);
    }
}

// Bodies are form-encoded in field order: a blank becomes "+", "/" becomes %2F, and "¡" takes two
// escapes, %C2%A1, because its UTF-8 form has two bytes.
TEST(ProlongarServicio, ThePushAndTheStateChangeGoOutPercentEncoded) {
    const auto push = prolongar_servicio::aviso("tok en/1", "Bar La Terraza");
    EXPECT_EQ(push.script, "/send_notification.php");
    EXPECT_EQ(PeticionServidor::cuerpo(push),
              "token=tok+en%2F1&mensaje_vidizuv=El+negocio+Bar+La+Terraza+quiere+prolongar+tu+servicio%2C%C2%A1Revisalo%21");
    const auto estado = prolongar_servicio::cambioDeEstado("9240");
    EXPECT_EQ(estado.script, "/obrix_base_datos/proceso_turno.php");
    EXPECT_EQ(PeticionServidor::cuerpo(estado),
              "QUERY=UPDATE_ESTADO_SERVICIO&c_estado=Prolongar+servicio&codigo_servicio_disponibilidad=9240");
    // Neither carries the end, the length or the price: they do not exist on the server's side.
    EXPECT_EQ(push.campos.size(), 2u);
    EXPECT_EQ(estado.campos.size(), 2u);
}

}  // namespace
