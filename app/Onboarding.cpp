/*
 * Finds the page's name in a fixed table and draws that row's picture and optional text under the
 * title bar. The page has a screen group of its own, so closing the group is enough to show the
 * tour again. The invisible button that closes it is created last, to lie above the rest.
 */
#include "Onboarding.h"

#include <array>

#include "Controlador/controlBotones.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace Onboarding {
namespace {

// Offsets are added to the screen's centre and grow downwards: "Perfil" has its picture 100 above
// the centre and its text 250 below. A null texto marks a page without text, whose textoDy is not
// read.
struct Detalle {
    const char* nombre;
    const char* imagen;
    double escala;
    double dx, dy;  // the picture's centre from the screen's centre
    const char* texto;
    double textoDy;
};

const std::array<Detalle, 6> kDetalles = {{
    {"Perfil", "IconoPerfil", 0.6, 0, -100,
     "Olvidate de las hojas de vida,\ntú perfil hablará por ti.\n\nPon acá toda la información,\n cuanto más "
     "completo,más\noportunidades de ser elegido.",
     250},
    {"Notificaciones", "FondoNotificaciones", 1, 0, 90, nullptr, 0},
    {"Emergencia", "FondoEmergencia", 1.2, 0, 0, nullptr, 0},
    {"Ofertas", "FondoOfertas", 1.2, 20, 30, nullptr, 0},
    {"Horarios", "IconoHorariosOn", 1.1, 0, 200,
     "Aquí ajustas tus horarios\nlos semanales (se repiten)\ny los de fechas específicas.\n \n \n En Obrix tu "
     "controlas tu tiempo.",
     -240},
    {"Turnos", "FondoTurnos", 1, 0, 20, nullptr, 0},
}};

pantalla::Pantalla detalle{"Onboarding"};

}  // namespace

void main(const std::string& nombre) {
    motor::Object g = detalle.abrir();
    M::fondoyBarra(nombre, g);
    for (const Detalle& d : kDetalles) {
        // The left side is a std::string, so this compares the characters and not the pointers.
        if (nombre != d.nombre) continue;
        icono::icono_Onboarding(propiedades::centerX + d.dx, propiedades::centerY + d.dy, d.escala, g, d.imagen);
        // Keeps a null pointer from reaching the text call.
        if (d.texto)
            txt::textoOnboardingNegro(d.texto, propiedades::fuente_r, 30, motor::screen::visibleWidth(), 0, "center",
                                      propiedades::centerX, propiedades::centerY + d.textoDy, g);
    }
    // Over everything the page shows, its text included: a release anywhere uncovers the tour.
    button::botonInvisible(controlBotones::alSoltar([] { detalle.cerrar(); }), propiedades::centerX,
                           propiedades::centerY, 768, 2048, g, "cerrar_detalle");
}

}  // namespace Onboarding
