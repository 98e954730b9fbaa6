/*
 * Shows the clearance document of one shift in a web view, with a reload button and an accept
 * button. main builds the address through direccionDocumento and hands it to the online viewer;
 * reloading simply runs main again with the same code, and accepting closes the view.
 */
#include "paz.h"

#include "Pantallas/Archivos/documento.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "fontsize.h"
#include "motor/files/safe_names.h"
#include "motor/native/web_view.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace paz {
namespace {

pantalla::Pantalla vista{"paz"};

using controlBotones::alSoltar;

}  // namespace

std::string direccionDocumento(const std::string& codigoTurno) {
    // The code goes straight into the path, so "52" asks for ".../PazYsalvo/52pazYsalvo.pdf".
    if (!motor::files::isPlainDigits(codigoTurno)) return "";
    return propiedades::host() + "/Archivos/Obrix/PazYsalvo/" + codigoTurno + "pazYsalvo.pdf";
}

void main(const std::string& codigoTurno) {
    motor::Object g = vista.abrir();
    icono::PantallaCarga(true);
    // The overlay goes down after two seconds whatever the web view has loaded by then.
    motor::timer::performWithDelay(2000, [](int) { icono::PantallaCarga(false); });

    motor::Object barra = M::fondoyBarra("Paz y salvo", g);
    const double barraX = barra.x();
    icono::icono_recargar(1.6 * barraX, barra.y(), 0.3, g);
    // The code is captured by value, since the tap comes long after main has returned.
    button::botonInvisible(alSoltar([codigoTurno] { main(codigoTurno); }), 1.6 * barraX, barra.y(),
                           0.5 * motor::screen::safeWidth(), 100, g, "recargar_paz");

    auto web = motor::native::newWebView(g, propiedades::centerX, propiedades::centerY - 40,
                                         motor::screen::visibleWidth(), motor::screen::visibleHeight() - 280);
    web.setId("vista_paz");
    const std::string direccion = direccionDocumento(codigoTurno);
    // With no address the web view stays without a request, but the closing button below is still
    // drawn.
    if (!direccion.empty()) web.request(documento::direccionVisor(direccion));

    button::BtnGenerico(propiedades::centerX, 930, 1, g, "btn_aceptar", "aceptar_paz", alSoltar([] { vista.cerrar(); }));
}

}  // namespace paz
