#pragma once
// Sends a new availability, weekly or for a specific date, once the add-availability screen's
// save handler has checked it and turned its times into 24-hour values. On "OK" the picks are
// cleared and the day list opens on today; a refusal shows the server's text and the screen stays.
#include <string>

#include "Calendario/Persistencia/calendario_bd.h"
#include "PeticionServidor/PeticionServidor.h"

namespace controlHorarios {

// The request as sent: role code, days record, start, end, hourly value, all Base64.
PeticionServidor::Peticion horarioDisponibilidad(motor::log::Literal ruta, const calendario_bd::Dias& dias,
                                                 int horaInicio, const std::string& minutosInicio, int horaFin,
                                                 const std::string& minutosFin, const std::string& valor);

void insertarHorarios(const calendario_bd::Dias& dias, int horaInicio, const std::string& minutosInicio, int horaFin,
                      const std::string& minutosFin, const std::string& valor);
void insertarHorariosEspecial(const calendario_bd::Dias& dias, int horaInicio, const std::string& minutosInicio,
                              int horaFin, const std::string& minutosFin, const std::string& valor);

}  // namespace controlHorarios
