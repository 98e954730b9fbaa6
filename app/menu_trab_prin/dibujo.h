#pragma once
// Drawing the home: the elements from the bottom bar to the hours, and what the record fills in
// (name, area, price, stars, banner).
#include <string>

#include "menu_trab_prin/controles.h"

namespace menu_trab_prin {

// Places of the last drawing that later fills read.
struct Geometria {
    double barraY = 0;      // centre line of the title bar
    double barraAbajo = 0;  // its lower edge, where the banner starts
    double fotoX = 0;       // centre of the photo placeholder
    double fotoY = 0;
    double fotoLado = 0;    // side of the placeholder
};
const Geometria& geometria();

// Draws every element into c.grupo and keeps the handles in c (the menu button disabled).
void dibujarElementos(Controles& c);

// The record's texts on the current drawing: the name line, the area line and the price.
void mostrarTrabajador(const std::string& nombre, const std::string& area, const std::string& valorHora);
// "$" + the price with its thousands marked; "$0" when the value is not a number.
std::string textoPrecio(const std::string& valorHora);
// The stars of the kept rating, above the name line.
void dibujarEstrellas();
// The banner the kept state calls for, under the title bar (none for other states).
void dibujarBanner();

}  // namespace menu_trab_prin
