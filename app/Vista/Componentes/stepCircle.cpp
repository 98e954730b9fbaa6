/*
 * Draws a row of step dots from left to right; a current outside 1 to count highlights none, and a
 * count below 1 draws nothing.
 */
#include "Vista/Componentes/stepCircle.h"

#include "Vista/icono.h"
#include "fontsize.h"
#include "propiedades.h"

namespace componente {

void stepCircle(motor::Object parent, int, double size, double y, int current, int count,
                const std::string& colourCurrent, const std::string& colourOther) {
    // Independent of count: four dots stand at -0.8, -0.3, 0.2 and 0.7 fontsize from the centre.
    const double primero = propiedades::centerX - 0.8 * fontsize;
    for (int i = 1; i <= count; ++i)
        icono::BottonCircle(primero + (i - 1) * 0.5 * fontsize, y, size, size, size / 2, parent,
                            i == current ? colourCurrent : colourOther);
}

}  // namespace componente
