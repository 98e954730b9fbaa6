#pragma once
// What the experience, studies and language cards share: a white rounded card of the profile
// lists with a title line, two detail lines, a date, the "Validado" mark of a validated entry
// and, below them, the entry's own description. Each card is this layout with its own measures.
#include <optional>
#include <string>

#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace componente::detalle {

// One text line of a card: its column, style and box width (a fraction of the card's width).
struct LineaTarjeta {
    std::string columna;
    double tamano = 1;
    std::string fuente = "L";
    double ancho = 0.61;
};

struct DisenoTarjeta {
    double altoPorAncho = 1.0 / 3;  // the card's height, of its width
    LineaTarjeta linea1, linea2, linea3;
    // Vertical places of the lines, of the card's height from its centre (down positive); the
    // third line of the studies card stands 0.8 fontsize above the bottom edge instead.
    double yLinea1 = -0.3, yLinea2 = 0.015, yLinea3 = 0.25;
    bool linea3DesdeAbajo = false;
    std::string columnaFecha = "FECHA";
    double anchoFecha = 0.61;
    double tipoValidado = 1;      // TIPO that marks the entry as validated
    double validadoDesdeDerecha = 2.5;  // the word's centre, fontsize inside the right edge
    double insigniaDesdePalabra = 0.3;  // badge right of the word's centre, of the word's box
    std::string columnaDescripcion;
    double resultadoConDescripcion = 0.4;   // of the inner box's height, below its centre
    double resultadoSinDescripcion = 0.004;  // of the card's height, below its centre
};

// Draws row i of the column-wise list as the layout says; returns the y from which the caller
// places the next card.
double tarjetaPerfil(const DisenoTarjeta& diseno, const motor::Json& columnas, double x, double y, double width,
                     motor::Object parent, int i);

// "Validado" and its badge centred at (x, y): the word in a box `anchoCaja` wide.
void marcaValidado(double x, double y, double anchoCaja, double insigniaDesdePalabra, motor::Object parent);

}  // namespace componente::detalle
