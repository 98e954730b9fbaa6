// The pieces of the studies and work-experience forms: fields, the typed dates, tick boxes and
// the description box.
#include <memory>

#include "Pantallas/Persona/hojaDeVida/hojaDeVida.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "propiedades.h"

namespace hojaDeVida {
namespace {

using motor::Object;

// The left edge of the form's column, which is centred on the screen.
double izquierda(const Marco& m) { return propiedades::centerX - m.anchoCampos / 2; }

Object etiqueta(const Marco& m, double y, const std::string& texto) {
    return txt::texto(texto, izquierda(m), y, m.anchoCampos, std::nullopt, "left", 1, "R", std::nullopt,
                      m.scroll.content());
}

}  // namespace

Object campo(const Marco& m, double y, const std::string& id, const std::string& hint, const std::string& varName,
             const std::string& tipo) {
    return input::textField(m.scroll.object(), propiedades::centerX, y, id, hint, tipo, varName, "", false,
                            m.anchoCampos);
}

// Puts the label at `y` and the three fields 0.9 f below it. `sufijo` keeps the variables of one
// date apart from another's, and `id` does the same for the names of the fields.
CamposFecha filaFecha(const Marco& m, double y, const std::string& texto, const std::string& sufijo,
                      const std::string& id) {
    const double f = fontsize;
    etiqueta(m, y, texto);
    const double yCampos = y + 0.9 * f;
    const double paso = m.anchoCampos / 3;
    // Narrow enough that the fields' touch areas, wider than their frames, do not overlap.
    const double ancho = 0.78 * paso;
    const auto numero = [&](double x, const std::string& nombre, const std::string& hint, const std::string& var) {
        return input::textField(m.scroll.object(), x, yCampos, nombre + "_" + id, hint, std::string("number"),
                                var + sufijo, "", false, ancho);
    };
    // Flush with the full-width fields on both sides.
    const double x0 = izquierda(m) + ancho / 2;
    // The distance between field centres. With anchoCampos 300 a field is 78 wide and the step is
    // 111: the centres lie 39, 150 and 261 from the left edge, and the last field ends at exactly
    // 300.
    const double separacion = (m.anchoCampos - ancho) / 2;
    // A braced list is evaluated from left to right, so the fields are created as day, month,
    // year.
    return {numero(x0, "dia", "  Día", "dia_input"), numero(x0 + separacion, "mes", "  Mes", "mes_input"),
            numero(x0 + 2 * separacion, "anio", "  Año", "year_input")};
}

// Reads the texts as they stand, without checks; `sufijo` must be the one given to `filaFecha`.
Fecha leerFecha(const std::string& sufijo) {
    return {valoresFormulario::texto("dia_input" + sufijo), valoresFormulario::texto("mes_input" + sufijo),
            valoresFormulario::texto("year_input" + sufijo)};
}

// The state is kept nowhere but in the visibility of the tick, which is drawn over the empty box
// and starts hidden.
void casilla(const Marco& m, double y, const std::string& texto, const std::string& id,
             std::function<void(bool marcada)> alCambiar) {
    const double f = fontsize;
    Object contenido = m.scroll.content();
    const double lado = 0.6 * f;
    const double xCaja = izquierda(m) + lado / 2;
    icono::checkoff(xCaja, y, lado, contenido);
    Object marca = icono::checkon(xCaja, y, lado, contenido);
    marca.setVisible(false);
    Object rotulo = txt::texto(texto, xCaja + 0.6 * f, y, m.anchoCampos - 1.2 * f, std::nullopt, "left", 1, "R",
                               std::nullopt, contenido);
    // A label that wraps makes the touch area taller; a short one still gets at least f.
    const double alto = std::max(rotulo.height(), f);
    // Shared through a pointer, so that copies of the listener see the same flag.
    auto arrastrado = std::make_shared<bool>(false);
    // The whole line takes the tap; a drag beyond the threshold belongs to the scroll view.
    button::botonInvisible(
        [marca, arrastrado, alCambiar = std::move(alCambiar), scroll = m.scroll.object()](const motor::TouchEvent& e) mutable {
            if (e.phase == motor::Phase::Began) *arrastrado = false;
            // The flag makes the hand-over happen once per drag, and it keeps the release that
            // ends the drag from toggling the box.
            if (e.phase == motor::Phase::Moved && !*arrastrado && button::superaUmbral(e)) {
                *arrastrado = true;
                motor::touch::handOver(e, scroll);
            }
            // The tick may have been removed with its screen by the time the finger lifts, so it
            // is checked before use.
            if (e.phase != motor::Phase::Ended || *arrastrado || !marca.alive()) return;
            marca.setVisible(!marca.isVisible());
            alCambiar(marca.isVisible());
        },
        propiedades::centerX, y, m.anchoCampos / 2, alto, contenido, id);
}

// Overwrites whatever the three fields held, in both directions: unticking does not bring back a
// date typed earlier. On 5 March the ticked texts are "5" and "3".
void llenarFechaFin(const CamposFecha& fin, bool marcada) {
    const motor::DateTime hoy = motor::clock::now();
    input::ponerTexto(fin.dia, marcada ? std::to_string(hoy.day) : "");
    input::ponerTexto(fin.mes, marcada ? std::to_string(hoy.month) : "");
    input::ponerTexto(fin.anio, marcada ? std::to_string(hoy.year) : "");
}

// The box is placed by its centre while callers work with top edges, hence the half height added
// here and the full height in the result.
double cajaDescripcion(const Marco& m, double y, const std::string& id, const std::string& hint,
                       const std::string& varName) {
    const double alto = 3 * fontsize;
    input::textFieldBox(m.scroll.object(), propiedades::centerX, y + alto / 2, alto, m.anchoCampos, 1, "grisClaro",
                        std::nullopt, {}, id, hint, "default", varName, "");
    return y + alto;
}

}  // namespace hojaDeVida
