#pragma once
// The emergency screen's state while it is open, shared by the screen and its record.
#include <string>

#include "Vista/pantalla.h"
#include "modificar_horarios/modificar_horarios.h"
#include "motor/scene/object.h"

namespace modificar_horarios::detalle {

struct Estado {
    std::string codigoRol;      // read once when the screen opens
    std::string codigoPersona;
    Hora inicio;
    Hora fin;
    motor::Object textoInicio;  // the boxes' texts and the duration over the clock
    motor::Object textoFin;
    motor::Object textoHoras;
    double horas = 0;
    bool barraHabilitada = false;  // "Cancelar" and "Guardar"
    bool cajasHabilitadas = true;   // false while the picker is open
    bool inicioHabilitado = false;  // the start box opens once a picker has closed
};

Estado& estado();
// A centred text of one colour.
motor::Object texto(motor::Object g, const std::string& t, const std::string& fuente, double tam, double x, double y,
                    const motor::Color& color);
pantalla::Pantalla& pantallaActiva();

}  // namespace modificar_horarios::detalle
