/*
 * Lays out a profile card from a design and one data row. The card is first drawn at its nominal
 * height and then corrected, because text heights are known only once the texts exist: a wrapped
 * heading makes it taller, and a description box may do so again. Both corrections hold the top
 * edge still and push content downwards. The third line anchors what comes after it, the validated
 * mark beside it and the description box below.
 */
#include "Vista/Componentes/tarjetaPerfil.h"

#include <algorithm>

#include "PeticionServidor/lectura.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/scene/display.h"

namespace componente::detalle {
namespace {

using motor::Color;
using motor::Object;

const Color kContornoValidado = Color::rgb255(43, 165, 151);
const Color kContornoGris = Color::rgb255(204, 204, 204);

Object texto(const std::string& t, double izquierda, double y, double ancho, double tamano, const std::string& fuente,
             Object parent) {
    return txt::texto(t, izquierda, y, ancho, std::nullopt, "left", tamano, fuente, std::nullopt, parent);
}

}  // namespace

// Also used by the language card. The badge offset is a share of the word's box, not of the drawn
// word: a box of 200 and a share of 0.3 put it 60 to the right.
void marcaValidado(double x, double y, double anchoCaja, double insigniaDesdePalabra, Object parent) {
    // A centred text is placed by its centre.
    txt::texto("Validado", x, y, anchoCaja, std::nullopt, "center", 2, "L", "verde", parent);
    icono::IconoValidado(x + insigniaDesdePalabra * anchoCaja, y, 0.7 * fontsize, parent);
}

double tarjetaPerfil(const DisenoTarjeta& d, const motor::Json& columnas, double x, double y, double w, Object parent,
                     int i) {
    const PeticionServidor::Columnas lista(columnas, {});
    const PeticionServidor::Fila fila = lista[static_cast<std::size_t>(i < 0 ? 0 : i)];
    const double f = fontsize;
    double alto = d.altoPorAncho * w;
    const double izquierda = x - w / 2 + 0.5 * f;
    const double derecha = x + w / 2;

    Object tarjeta = motor::display::newRoundedRect(parent, x, y, w, alto, 0.02 * w);
    tarjeta.setFill(Color{1, 1, 1, 1});
    tarjeta.setStrokeWidth(0.009 * w);

    // An empty column name means the design has no description, so the row isn't asked for one.
    const auto descripcion = d.columnaDescripcion.empty() ? std::nullopt : fila.leerTexto(d.columnaDescripcion);
    // A missing, empty or single-space text counts as no description, and no box is drawn.
    const bool conDescripcion = descripcion && !descripcion->empty() && *descripcion != " ";
    // With a description the lines move down a little to leave its box room below them.
    const double bajada12 = conDescripcion ? 0.5 * f : 0;
    const double bajada3 = conDescripcion ? 0.4 * f : 0;

    const double yTitulo = y + d.yLinea1 * alto + bajada12;
    Object l1 = texto(fila.texto(d.linea1.columna), izquierda, yTitulo, d.linea1.ancho * w, d.linea1.tamano,
                      d.linea1.fuente, parent);
    // A heading too long for one line wraps downwards: the card grows and what follows moves down.
    Object sonda = texto("", izquierda, yTitulo, d.linea1.ancho * w, d.linea1.tamano, d.linea1.fuente, parent);
    const double exceso = std::max(0.0, l1.height() - sonda.height());
    sonda.remove();
    // y is the text's centre, so half the excess keeps its first line in place. If one line is 20
    // high and the heading 40, the excess is 20 and the centre moves down 10.
    l1.setY(yTitulo + exceso / 2);
    // Must be taken before alto grows, since later resizes are computed from this top edge.
    const double arriba = y - alto / 2;
    alto += exceso;
    tarjeta.setSize(w, alto);
    tarjeta.setY(arriba + alto / 2);
    // Subtracting exceso restores the nominal height, so the design's fraction keeps its meaning;
    // the excess is then added once as a plain shift.
    texto(fila.texto(d.linea2.columna), izquierda, y + d.yLinea2 * (alto - exceso) + bajada12 + exceso,
          d.linea2.ancho * w, d.linea2.tamano, d.linea2.fuente, parent);
    // Measured from the bottom, the line moves with the grown alto already, so exceso is added
    // only in the other case.
    const double y3 =
        (d.linea3DesdeAbajo ? arriba + alto - 0.8 * f : y + d.yLinea3 * (alto - exceso) + exceso) + bajada3;
    Object l3 = texto(fila.texto(d.linea3.columna), izquierda, y3, d.linea3.ancho * w, d.linea3.tamano,
                      d.linea3.fuente, parent);
    texto(fila.texto(d.columnaFecha), derecha - 3.5 * f, yTitulo, d.anchoFecha * w, 2, "L", parent);

    const auto tipo = fila.leerNumero("TIPO");
    const bool validado = tipo && *tipo == d.tipoValidado;
    tarjeta.setStroke(validado ? kContornoValidado : kContornoGris);
    if (validado) marcaValidado(derecha - d.validadoDesdeDerecha * f, l3.y(), 0.61 * w, d.insigniaDesdePalabra, parent);

    if (!conDescripcion) return y + d.resultadoSinDescripcion * alto;

    const double anchoInterno = 0.9 * w;
    // Created at y 0 only to learn its height, which sizes the box; its real place is set once the
    // box's centre is known.
    Object texto_ = texto(*descripcion, x - anchoInterno / 2 + 0.5 * f, 0, 0.9 * anchoInterno, 1, "L", parent);
    const double altoInterno = texto_.height() + f;
    // Leaves a gap of a tenth of the box's height under the third line: a box 50 high has its
    // centre 30 below that line, so its top is 5 below.
    const double centroInterno = l3.y() + l3.height() / 2 + 0.6 * altoInterno;
    // The card keeps its top edge and grows down to hold the box.
    alto = centroInterno + altoInterno / 2 + 0.5 * f - arriba;
    tarjeta.setSize(w, alto);
    tarjeta.setY(arriba + alto / 2);
    Object caja = motor::display::newRoundedRect(parent, x, centroInterno, anchoInterno, altoInterno, 0.02 * w);
    caja.setFill(Color{1, 1, 1, 1});
    caja.setStrokeWidth(0.006 * w);
    caja.setStroke(kContornoGris);
    texto_.setY(centroInterno);
    // The box was created after the text and would cover it.
    texto_.toFront();
    return centroInterno + d.resultadoConDescripcion * altoInterno;
}

}  // namespace componente::detalle
