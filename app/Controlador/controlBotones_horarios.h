#pragma once
// The availability screens' handlers of controlBotones: the two saves of the add-availability
// screen, the delete of a slot card, the tab switch and the screen's "Cancelar". Each is a
// factory of the touch listener.
#include <optional>
#include <string>

#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"

namespace controlBotones {

// A shown time (hour "1" to "12", minutes "00" or "30", "AM" or "PM") as sent: a 24-hour hour and
// the minutes text. A 12:00 AM end is the day's last minute, 23:59.
struct Hora24 {
    int hora = 0;
    std::string minutos;
    bool operator==(const Hora24&) const = default;
};
Hora24 horaInicio(const std::string& hora, const std::string& minutos, const std::string& indicador);
Hora24 horaFin(const std::string& hora, const std::string& minutos, const std::string& indicador);
// Whether the end comes after the start within the day (an end at or before it is refused).
bool horarioValido(const Hora24& inicio, const Hora24& fin);

// The time texts are read at every tap; only the value variable's name is kept.
motor::TouchListener AgregarHorarios(motor::Object hora1, motor::Object minuto1, motor::Object indicador1,
                                     motor::Object hora2, motor::Object minuto2, motor::Object indicador2,
                                     const std::string& variableValor);
motor::TouchListener AgregarHorarioFechaEspecial(motor::Object hora1, motor::Object minuto1, motor::Object indicador1,
                                                 motor::Object hora2, motor::Object minuto2, motor::Object indicador2,
                                                 const std::string& variableValor);
// Deletes the slot after a confirmation; on success reopens the list through `accion`.
motor::TouchListener eliminarHorario(const std::string& codigo, motor::Object grupo, accionNavegacion accion);
// Opens the add-availability screen on the other tab (1 "Semanal", 2 "Fecha específica").
motor::TouchListener cambioPestana(motor::Object grupo, int pestana);
// The add-availability screen's "Cancelar": drops the selection table, then leaves.
motor::TouchListener Navegacion(motor::Object grupo, accionNavegacion accion);

}  // namespace controlBotones
