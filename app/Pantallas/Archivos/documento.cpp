/*
 * Shows a server document in a web view between a title bar and a "volver" button. The address is
 * used in two forms: the web view loads the one direccionCargada gives, while the download link
 * opens the original. There is a single viewer screen, so closing it from the bar, from "volver"
 * or from outside is the same call.
 */
#include "Pantallas/Archivos/documento.h"

#include <cstdio>

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/device/system.h"
#include "motor/native/web_view.h"
#include "motor/settings/settings.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace documento {
namespace {

pantalla::Pantalla visor{"documento"};

// The size test comes first because the unsigned subtraction would wrap round for a text shorter
// than the ending. Case counts: ".PDF" does not match ".pdf".
bool terminaEn(const std::string& texto, const std::string& fin) {
    return texto.size() >= fin.size() && texto.compare(texto.size() - fin.size(), fin.size(), fin) == 0;
}

// Takes an unsigned char so that bytes above 127 stay positive, match no range and get encoded.
bool seQueda(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == ':' || c == '/';
}

using controlBotones::alSoltar;

}  // namespace

std::string direccionVisor(const std::string& direccion) {
    std::string valor;
    // Works byte by byte, so a UTF-8 "á" (C3 A1) becomes "%C3%A1".
    for (unsigned char c : direccion) {
        if (seQueda(c)) {
            valor += static_cast<char>(c);
        } else {
            // Room for "%", two hexadecimal digits and the closing null; a space (0x20) gives
            // "%20".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            valor += hex;
        }
    }
    return motor::settings::get("viewer.documents") + "?url=" + valor + "&embedded=true";
}

std::string direccionCargada(const std::string& direccion) {
    return terminaEn(direccion, ".pdf") ? direccionVisor(direccion) : direccion;
}

void cerrar() { visor.cerrar(); }

void pantallaDocumento(const std::string& direccion, bool compacto) {
    motor::Object g = visor.abrir();
    const double f = fontsize;
    const double alto = motor::screen::visibleHeight();

    // Created first, so it lies under the controls and takes the touches that miss them before
    // they reach the screen beneath.
    button::botonInvisible(controlBotones::SE, propiedades::centerX, propiedades::centerY, 768, 1024, g, "");
    motor::Object barra = M::fondoyBarra("Documentos", g);
    const double barraY = barra.y();
    const double barraAbajo = barra.y() + barra.height() / 2;

    // Back, reload and "volver" remove only the viewer: the screen beneath stays as it was.
    icono::icono_regresar(f, barraY, 0, g);
    button::botonInvisible(alSoltar(cerrar), limites::left() + f, barraY, 300, 100, g, "regresar_documento");
    icono::icono_recargar(limites::right() - f, barraY, 0.16, g);
    // Reloading builds the whole viewer again with the same address and the same layout.
    button::botonInvisible(alSoltar([direccion, compacto] {
                               cerrar();
                               pantallaDocumento(direccion, compacto);
                           }),
                           limites::right() - f, barraY, 0.5 * motor::screen::safeWidth(), 100, g,
                           "recargar_documento");

    // For a visible height of 1000 the web view takes 700, or 500 when compact.
    const double altoVista = (compacto ? 0.5 : 0.7) * alto;
    // The view is placed by its centre, so half its height is added to make its top edge meet the
    // bar's lower edge.
    auto vista = motor::native::newWebView(g, propiedades::centerX, barraAbajo + altoVista / 2,
                                           motor::screen::visibleWidth(), altoVista);
    vista.setId("vista_documento");
    vista.setHistoryNavigation(false);
    vista.request(direccionCargada(direccion));

    if (!compacto) {
        const double y = barraAbajo + altoVista + f;
        motor::Object flecha = icono::icono_descargar(propiedades::centerX + 2.5 * f, y, f, g);
        // The text ends 0.2 f to the left of the arrow, measured from the arrow's real width.
        motor::Object enlace = txt::texto("Descargar documento", flecha.x() - flecha.width() / 2 - 0.2 * f, y, 6 * f,
                                          std::nullopt, "right", 2, "R", "naranja", g);
        // The touch area covers the text's box (it is twice as wide as it is given).
        button::botonInvisible(alSoltar([direccion] { motor::device::openURL(direccion); }), enlace.x(), y,
                               enlace.width() / 2, enlace.height() * 1.3, g, "descargar_documento");
    }

    button::BtnTexto(propiedades::centerX, limites::bottom() - 0.9 * barra.height(), g, "volver_documento",
                     alSoltar(cerrar), "volver", 0.85 * motor::screen::safeWidth(), "amarillo");
}

}  // namespace documento
