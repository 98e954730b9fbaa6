// The picture buttons of the older screens (search pickers, older profile).
#include "Vista/button.h"

#include "limites.h"
#include "motor/stage/screen.h"

namespace button {

// Gives the older screens their picture buttons through the builders in button.cpp, supplying the
// picture names and converting edges to centres: agregar with x 100 and size 40 centres its
// picture on 120.
void agregar(Listener listener, double x, double y, double size, motor::Object group, const std::string& id) {
    BtnGenericoRect(x + size / 2, y, size, size, group, "btn_agregar", id, std::move(listener));
}

// The first argument is ignored, as the bar starts at the left limit. Its height must match
// altoBarra in busqueda::dibujarMarco.
motor::Object barra_busqueda1(double, double y, Listener listener, const std::string& id, motor::Object group) {
    const double ancho = motor::screen::visibleWidth();
    return BtnGenericoRect(limites::left() + ancho / 2, y, ancho, 0.1 * limites::bottom(), group, "barra_busqueda1", id,
                           std::move(listener));
}

motor::Object cargarFoto(Listener listener, double x, double y, double scale, motor::Object group, const std::string& id) {
    return BtnGenerico(x, y, scale, group, "btn_subirfoto_miperfil", id, std::move(listener));
}

}  // namespace button
