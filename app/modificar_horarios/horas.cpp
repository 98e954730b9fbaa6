// The emergency screen's times: the start from the clock, their texts and the duration.
#include <cstdio>

#include "modificar_horarios/modificar_horarios.h"
#include "motor/codec/numbers.h"

namespace modificar_horarios {
namespace {

Hora desde24(int hora24, int minuto) {
    hora24 = ((hora24 % 24) + 24) % 24;
    const int h12 = hora24 % 12 == 0 ? 12 : hora24 % 12;
    return {h12, minuto, hora24 < 12 ? "AM" : "PM"};
}

std::string minutosYMedio(const Hora& h) { return std::string(h.minuto == 30 ? ":30 " : ":00 ") + h.medio; }

}  // namespace

Hora inicioDesdeReloj(const motor::DateTime& ahora) {
    if (ahora.minute <= 15) return desde24(ahora.hour, 0);
    if (ahora.minute <= 45) return desde24(ahora.hour, 30);
    // The last quarter of an hour starts at the next full hour: 11:50 AM is 12:00 PM, 11:50 PM is
    // 12:00 AM, so text, half of the day and duration agree.
    return desde24(ahora.hour + 1, 0);
}

std::string textoReloj(const Hora& h) {
    char hora[4];
    std::snprintf(hora, sizeof hora, "%02d", h.hora);
    return hora + minutosYMedio(h);
}

std::string textoElegido(const Hora& h) { return std::to_string(h.hora) + minutosYMedio(h); }

int minutosDelDia(const Hora& h) {
    const int hora24 = (h.hora % 12) + (h.medio == "PM" ? 12 : 0);
    return hora24 * 60 + h.minuto;
}

double duracion(const Hora& inicio, const Hora& fin) {
    int minutos = minutosDelDia(fin) - minutosDelDia(inicio);
    if (minutos <= 0) minutos += 24 * 60;
    return minutos / 60.0;
}

std::string textoDuracion(double horas) { return motor::codec::numberText(horas) + "h"; }

}  // namespace modificar_horarios
