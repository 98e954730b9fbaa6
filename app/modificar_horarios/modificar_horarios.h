#pragma once
// The emergency activation screen "Horario activo": the worker declares that from a start (set
// from the clock, or picked) to a picked end, for at most 10 hours, they answer emergency shift
// requests at once. Saving sends INSERT_DISPONIBILIDAD, keeps a local copy and shows the
// "Activación" notice, whose "Aceptar" leads home; "Cancelar" goes home without sending.
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/time/clock.h"

namespace modificar_horarios {

// A time on the 12-hour clock: hour 1 to 12, minute 0 or 30, "AM" or "PM".
struct Hora {
    int hora = 12;
    int minuto = 0;
    std::string medio = "AM";
    bool operator==(const Hora&) const = default;
};

// The start when the screen opens at `ahora`: the current hour with minute 0 up to minute 15 and
// 30 up to 45; from minute 46 the next full hour (which may change the half of the day).
Hora inicioDesdeReloj(const motor::DateTime& ahora);
// "09:00 AM": the start set from the clock.
std::string textoReloj(const Hora& h);
// "9:00 AM": a time picked on the wheel.
std::string textoElegido(const Hora& h);
// Minutes since midnight (12 AM is midnight, 12 PM noon).
int minutosDelDia(const Hora& h);
// End minus start in hours; an end at or before the start lies on the next day (0.5 to 24).
double duracion(const Hora& inicio, const Hora& fin);
// "0.5h", "3h", "10h".
std::string textoDuracion(double horas);
inline constexpr double kMaximoHoras = 10;

// The activation record as sent: the app's start date and time, the codes read when the screen
// opened, the start and end texts as shown, the duration and the hourly price.
struct Activacion {
    std::string codigoRol;
    std::string textoInicio;
    std::string textoFin;
    double horas = 0;
    std::string valorPersona;  // "" is sent as 0
};
PeticionServidor::Peticion registroActivacion(const Activacion& a);

// The screen.
void main();
void destroyInterface();
bool visible();
// After an end is picked: shows the duration, or refuses an end more than 10 hours away.
void crear_calculo();
// Sends the activation the screen holds and replaces the local copy.
void agregar_horario();
// The "Activación" notice over the screen.
void letreronuevo();
// The bar's "Guardar" and "Cancelar" take touches again, or stop taking them.
void addEvent();
void removeEvent();

}  // namespace modificar_horarios
