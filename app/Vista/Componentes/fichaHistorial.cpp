/*
 * Draws one history card from top to bottom: the white rectangle, the heading with business and
 * area, a separator, the money and date rows, the code and the details link. Only the heading is
 * placed from the card's own height; below it, each element takes its place from the measured y
 * and height of the text drawn before it, so the drawing order is also the layout order. The
 * listener ends up on an invisible area laid over the link.
 */
#include "Vista/Componentes/fichaHistorial.h"

#include "PeticionServidor/PeticionServidor.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"

namespace componente {
namespace {

using motor::Object;

// Horizontal frame shared by the rows: labels start at izquierda and values end at derecha. ancho
// is the box width given to both texts of a row; it is not split between them.
struct Columna {
    double izquierda, derecha, ancho;
};

// A label on the left and its value right-aligned on the same line.
Object filaEtiquetada(const Columna& c, const std::string& etiqueta, const std::string& valor, double y, double tamano,
                      const std::string& fuente, const txt::Nombre& color, Object parent) {
    // The label is the object handed back, so the spacing to the next row follows the label's
    // height and not the value's.
    Object e = txt::texto(etiqueta, c.izquierda, y, c.ancho, std::nullopt, "left", tamano, fuente, color, parent);
    txt::texto(valor, c.derecha, y, c.ancho, std::nullopt, "right", tamano, fuente, color, parent);
    return e;
}

}  // namespace

void fichaHistorial(const motor::Json& r, double x, double y, double height, Object parent,
                    motor::TouchListener listener, const std::string& id, int) {
    const double f = fontsize;
    const double anchoTarjeta = motor::screen::visibleWidth() + 0.1 * f;
    const double altoTarjeta = 0.65 * height;
    Object fondo = motor::display::newRect(parent, x, y, anchoTarjeta, altoTarjeta);
    fondo.setFill(motor::Color{1, 1, 1, 1});

    const double izquierda = limites::left() + f;
    const double derecha = limites::right() - f;
    // The card reaches half its height above y, so the heading sits 0.12 of the height below the
    // top edge. With height 200 the card is 130 high and the heading is 49.4 above y, 15.6 under
    // the edge.
    const double yTitulo = y - 0.38 * altoTarjeta;
    txt::texto(PeticionServidor::texto(r, "NOMBRE_NEGOCIO"), izquierda, yTitulo, 0.6 * anchoTarjeta, std::nullopt,
               "left", 2, "R", std::nullopt, parent);
    Object area = txt::texto(PeticionServidor::texto(r, "NOMBRE_AREA"), derecha, yTitulo, 0.4 * anchoTarjeta,
                             std::nullopt, "right", 2, "L", std::nullopt, parent);
    const double ySeparador = area.y() + 0.75 * area.height();
    icono::linea(limites::left() + 0.8 * f, ySeparador, limites::right() - 0.8 * f, ySeparador, parent);

    const Columna c{izquierda, derecha, 0.8 * motor::screen::safeWidth()};
    // Kept in a variable because it appears twice: as its own row and in brackets after the number
    // of hours.
    const std::string total = "$" + comma_value(PeticionServidor::texto(r, "VALOR_TOTAL"));
    Object fila = filaEtiquetada(c, "Total", total, area.y() + 1.7 * area.height(), 1, "R", std::nullopt, parent);
    // Draws a row 1.5 row heights below the previous one and stores it in fila, which is captured
    // by reference. The calls must therefore stay in display order, and the code text further down
    // relies on fila being the last row.
    auto siguiente = [&](const std::string& etiqueta, const std::string& valor) {
        fila = filaEtiquetada(c, etiqueta, valor, fila.y() + 1.5 * fila.height(), 2, "L", "grisClaro", parent);
    };
    siguiente("Valor por hora", "$" + comma_value(PeticionServidor::texto(r, "VALOR_HORA")));
    siguiente("Número de horas", PeticionServidor::texto(r, "NUMERO_HORAS") + "(" + total + ")");
    siguiente("Fecha", PeticionServidor::texto(r, "FECHA"));
    Object codigo = txt::texto("Código del turno: " + PeticionServidor::texto(r, "CODIGO_SERVICIO"), derecha,
                               fila.y() + 1.5 * fila.height(), c.ancho, std::nullopt, "right", 2, "L", "grisClaro",
                               parent);
    Object ver = txt::texto("Ver detalles", derecha, codigo.y() + 1.5 * codigo.height(), std::nullopt, std::nullopt,
                            "right", 2, "B", "verde", parent);
    // Has to come after ver exists, since the touch area copies its place and size. The listener
    // is moved here and can't be used afterwards.
    button::botonInvisible(std::move(listener), ver.x(), ver.y(), ver.width(), ver.height(), parent, id);
}

}  // namespace componente
