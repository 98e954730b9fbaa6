#pragma once
// What the detail's files share: its screen, the values kept from one opening to the next and
// the record last drawn.
#include <string>

#include "Vista/pantalla.h"
#include "motor/scene/object.h"
#include "resultados_descripcion/TurnoDetalleAnterior.h"

namespace resultados_descripcion::detalle {

pantalla::Pantalla& pantallaDetalle();

struct Conservado {
    int tab = 0;
    std::string codigo;   // codigo_servicio_disponibilidad
    std::string codAct;
    std::string estado;   // the reply's state code, "" until a reply arrives
    TurnoDetalleAnterior registro;
};
Conservado& conservado();

// The buttons of the action set at the foot of the screen, below the scroll view; returns how
// many it drew.
int dibujarBotones(motor::Object g);
// The incident button at the top right.
void BotonSos(motor::Object g, double yBarra);

}  // namespace resultados_descripcion::detalle
