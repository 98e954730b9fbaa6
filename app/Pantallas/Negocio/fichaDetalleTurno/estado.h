#pragma once
// What the detail's files share: the screen, the values kept between openings and the record of
// the opening on screen.
#include <string>

#include "Controlador/controlBotones.h"
#include "Pantallas/Negocio/fichaDetalleTurno/TurnoDetalle.h"
#include "Vista/pantalla.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace fichaDetalleTurno::detalle {

pantalla::Pantalla& pantallaDetalle();

// Kept for the rest of the run; an opening replaces only what it gives.
struct Conservado {
    std::string codigo;          // codServDisp of the detail request
    std::string area;
    accionNavegacion volver;
};
Conservado& conservado();

// The opening on screen.
struct Actual {
    TurnoDetalle registro;
    std::string codigoRol;  // the worker's role code as it was when the detail was drawn
    motor::widgets::ScrollView scroll;
};
Actual& actual();

// The frame with its back arrow, in the detail's group.
struct Marco {
    double yBarra = 0;
    double altoBarra = 0;
};
Marco dibujarMarco(motor::Object g);
// The sections into the scroll view, sized by the number of action buttons.
void dibujarSecciones(motor::Object g, const Marco& marco, int botones);
// The action buttons of the set; returns how many it drew.
int BotonTurno(int boton, motor::Object g, const Marco& marco);
// The incident button in the title bar.
void BotonSos(motor::Object g, const Marco& marco);

// A detail row: the red-outlined box, its icon and text, and, with a listener, the next arrow.
// Touches that move go to the scroll view. Returns the row's centre.
double filaDetalle(motor::Object g, double y, const std::string& icono, const std::string& texto, double anchoTexto,
                   motor::TouchListener abrir, const std::string& id, motor::widgets::ScrollView scroll);

}  // namespace fichaDetalleTurno::detalle
