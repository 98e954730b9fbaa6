/*
 * Layers a picture, its title and a row of stars in the parent, in that order, so the later ones
 * lie on top. All measures are fractions of w, so the row scales as a whole.
 */
#include "Vista/Componentes/seccion_calificacion.h"

#include "Vista/icono.h"
#include "Vista/txt.h"
#include "propiedades_fuentes.h"
#include "motor/scene/display.h"

namespace componente {

motor::Object seccion_calificacion(const std::string& titulo, double x, double y, double w, motor::Object parent,
                                   const std::string& starsKey, const std::string& varName,
                                   std::optional<double> rating) {
    motor::Object fondo = motor::display::newImageRect(parent, "Imagenes/seccion_calificacion.png",
                                                       motor::Directory::Resource, w, 0.25 * w);
    fondo.setPosition(x, y);
    // The first offset reaches the picture's top edge and the second steps back inside. With w 400
    // the picture spans y - 50 to y + 50 and the title is at y - 30.
    txt::textoCentradoBlanco(titulo, x, y - 0.125 * w + 0.05 * w, 0.05 * w, parent, "", propiedades::fuente_r);
    const double yEstrellas = y + 0.04 * w;
    // Tests whether a rating was given, not its value: a rating of 0 still draws the display-only
    // stars.
    if (rating)
        icono::estrellasCentradas(x, yEstrellas, *rating, 0.11 * w, parent);
    else
        icono::estrellasCentradasSeleccionables(x, yEstrellas, 5, 0.11 * w, parent, starsKey, varName);
    return fondo;
}

}  // namespace componente
