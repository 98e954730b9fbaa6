// The frame of the profile's section screens: the bar with its back arrow on the bar itself.
#include <algorithm>

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "fontsize.h"
#include "limites.h"

namespace M {

motor::Object fondoyBarraConRegreso(const std::string& titulo, motor::Object group, Listener volver,
                                    const std::string& id) {
    motor::Object bar = fondoyBarra(titulo, group);
    const double f = fontsize;
    // On a wide screen the bar is narrower than the screen: the white arrow stays on the bar,
    // where it can be seen, not on the white beside it.
    const double x = std::max(limites::left(), bar.x() - bar.width() / 2) + 0.6 * f;
    icono::icono_regresar(x - limites::left(), bar.y(), 0, group);
    button::botonInvisible(std::move(volver), x, bar.y(), 2.5 * f, 2.3 * f, group, id);
    return bar;
}

}  // namespace M
