/*
 * Draws one language card of fixed proportions from a row of column-wise data. The flag is placed
 * first and the texts are measured from it, the level hanging below the name. A single test of
 * VALIDADO decides both the border colour and whether the mark is drawn, and the returned edge
 * depends only on y and w.
 */
#include "Vista/Componentes/fichaIdioma.h"

#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/tarjetaPerfil.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/scene/display.h"

namespace componente {

double fichaIdioma(const motor::Json& columnas, double x, double y, double w, motor::Object parent, int i) {
    const PeticionServidor::Columnas lista(columnas, {});  // the row reads from it
    // A negative i becomes row 0 before the cast, which would otherwise turn it into a huge
    // unsigned index.
    const PeticionServidor::Fila fila = lista[static_cast<std::size_t>(i < 0 ? 0 : i)];
    const double f = fontsize;
    const double alto = 0.2 * w;
    motor::Object tarjeta = motor::display::newRoundedRect(parent, x, y, w, alto, 0.02 * w);
    tarjeta.setFill(motor::Color{1, 1, 1, 1});
    tarjeta.setStrokeWidth(0.009 * w);

    motor::Object bandera = icono::imagenIdioma(fila.texto("I_CODIGO_IDIOMA"), x - w / 2 + 1.5 * f, y, 1.5 * f, parent);
    // Texts start 0.8 fontsize past the flag's right edge, taken from its actual width.
    const double izquierda = bandera.x() + bandera.width() / 2 + 0.8 * f;
    motor::Object l1 = txt::texto(fila.texto("C_IDIOMA"), izquierda, y - 0.25 * alto, 0.85 * w, std::nullopt, "left", 9,
                                  "R", std::nullopt, parent);
    txt::texto(fila.texto("I_NIVEL"), izquierda, l1.y() + 1.8 * l1.height(), 0.9 * w, std::nullopt, "left", 9, "L",
               std::nullopt, parent);

    // The reply may give VALIDADO as a number or as its text.
    const auto validado = fila.leerNumero("VALIDADO");
    // A missing or unreadable VALIDADO leaves the optional empty and counts as not validated, as
    // does a number other than 1.
    const bool esValidado = validado && *validado == 1;
    tarjeta.setStroke(esValidado ? motor::Color::rgb255(43, 165, 151) : motor::Color::rgb255(204, 204, 204));
    if (esValidado) detalle::marcaValidado(x + w / 2 - 2 * f, y + 0.225 * alto, 0.61 * w, 0.25, parent);
    return y + alto / 2;
}

}  // namespace componente
