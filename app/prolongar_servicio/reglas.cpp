// The extension's time arithmetic and its two requests.
#include "motor/codec/numbers.h"
#include "prolongar_servicio/prolongar_servicio.h"
#include "propiedades.h"

namespace prolongar_servicio {
namespace {

// The % 12 turns hour 12 into 0, so 12:00 AM is 0 and 12:00 PM is 720; 5:30 PM gives 300 + 30 +
// 720 = 1050.
int minutosDelDia(const Hora& h) { return (h.hora % 12) * 60 + h.minuto + (h.pm ? 12 * 60 : 0); }

}  // namespace

Hora leerInicio(const std::string& texto) {
    Hora h;
    h.pm = texto.find("PM") != std::string::npos;
    h.minuto = texto.find("30") != std::string::npos ? 30 : 0;
    h.hora = 12;
    // Hours are tried in rising order, wherever they stand in the text, and need their leading
    // zero: "06:00 PM" stops at 6, while "12:00 PM" matches none and keeps 12. A text from
    // textoHora such as "5:30 AM" would also give 12.
    for (int i = 1; i <= 11; ++i) {
        const std::string dos = (i < 10 ? "0" : "") + std::to_string(i);
        if (texto.find(dos) != std::string::npos) {
            h.hora = i;
            break;
        }
    }
    return h;
}

std::string textoHora(const Hora& h) {
    return std::to_string(h.hora) + ":" + (h.minuto == 30 ? "30" : "00") + " " + (h.pm ? "PM" : "AM");
}

double duracion(const Hora& inicio, const Hora& fin) {
    int diferencia = minutosDelDia(fin) - minutosDelDia(inicio);
    // An end not later than the start belongs to the next day: 10:00 PM to 1:30 AM is 90 - 1320 =
    // -1230, plus 1440 gives 210 minutes, 3.5 hours.
    if (diferencia <= 0) diferencia += 24 * 60;
    return diferencia / 60.0;
}

// With 8 booked hours 4 passes and 4.5 does not; with 0, the default in Entrada, no result of
// duracion passes.
bool dentroDelLimite(double horas, double numeroHoras) { return horas <= numeroHoras / 2; }

std::string textoReloj(double horas) { return motor::codec::numberText(horas) + "h"; }

PeticionServidor::Peticion aviso(const std::string& token, const std::string& nombreNegocio) {
    return {.ruta = "send_notification",
            .campos = {{"token", token},
                       {"mensaje_vidizuv", "El negocio " + nombreNegocio + " quiere prolongar tu servicio,¡Revisalo!"}},
            .estilo = PeticionServidor::Estilo::NoExaminado,
            .script = "/send_notification.php",
            .valoresPlanos = true,
            .soloPares = true};
}

PeticionServidor::Peticion cambioDeEstado(const std::string& codigoServicio) {
    return {.ruta = "UPDATE_ESTADO_SERVICIO",
            .campos = {{"c_estado", "Prolongar servicio"}, {"codigo_servicio_disponibilidad", codigoServicio}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .script = "/obrix_base_datos/proceso_turno.php",
            .espera = false,
            .valoresPlanos = true,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido cancelar el servicio", propiedades::nombreApp),
            .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido realizar la búsqueda", propiedades::nombreApp)};
}

}  // namespace prolongar_servicio
