#pragma once
// The business side's "Prolongar turno": the business asks the worker of a running shift to stay
// longer, at most half the booked shift, and may raise the hourly price; the extend button pushes
// a message to the worker and marks the shift "Prolongar servicio". The screen comes from the
// business app: what it reads of that app's screens, and where it leads, are handed to it.
#include <string>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"

namespace prolongar_servicio {

// What the business app gives the screen, and its two ways out.
struct Entrada {
    std::string horarioFinal;     // end of the booked shift, "06:00 PM"
    double numeroHoras = 0;       // length of the booked shift
    double valorPersona = 0;      // the worker's hourly price: the first price and the minimum
    std::string codigoServicio;   // the shift's code
    std::string token;            // the worker's push token
    std::string nombreNegocio;
    accionNavegacion descripcionTrabajador;  // the back button (the worker's description, with 2)
    accionNavegacion equipo;                 // after the state change (the business's team)
};

void main(Entrada entrada);
void destroyInterface();

// A time of day as the screen reads and picks it.
struct Hora {
    int hora = 12;      // 1 to 12
    int minuto = 0;     // 0 or 30
    bool pm = false;
    bool operator==(const Hora&) const = default;
};
// The start read from the booked end's text: "PM" in it makes it PM, "30" half past, and its hour
// is the first of "01" to "11" it holds, else 12.
Hora leerInicio(const std::string& texto);
// The end as its box shows it: "5:30 AM", "12:00 PM".
std::string textoHora(const Hora& h);
// Hours from start to end, a whole or half number from 0.5 to 24 (an end equal to the start is 24).
double duracion(const Hora& inicio, const Hora& fin);
// At most half the booked shift.
bool dentroDelLimite(double horas, double numeroHoras);
// The clock's text: "4h", "1.5h", "24h".
std::string textoReloj(double horas);

// The two requests, exactly as they are sent.
PeticionServidor::Peticion aviso(const std::string& token, const std::string& nombreNegocio);
PeticionServidor::Peticion cambioDeEstado(const std::string& codigoServicio);

}  // namespace prolongar_servicio
