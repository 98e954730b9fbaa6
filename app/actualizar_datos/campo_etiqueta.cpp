/*
 * Ties a frame, a label and a native input together through one shared CampoEtiqueta: the frame's
 * touch listener brings the input in, and the input's own listener sends it back. The native input
 * holds the text that texto() returns; the label is display only, so a rule may show something
 * different from what is stored.
 */
#include "actualizar_datos/campo_etiqueta.h"

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "propiedades.h"
#include "propiedades_fuentes.h"

namespace actualizar_datos {
namespace {

constexpr double kFueraDePantalla = -4000;
namespace native = motor::native;

// The label takes the raw text before alTerminar runs, so the rule can overwrite it. An empty text
// returns earlier, and the rule never sees one.
void terminarEdicion(CampoEtiqueta& c) {
    c.nativo.setPosition(kFueraDePantalla, c.y);
    c.etiqueta.setVisible(true);
    const std::string t = c.nativo.text();
    if (t.empty()) {
        c.etiqueta.setText(c.placeholder);
        return;
    }
    c.etiqueta.setText(t);
    if (c.alTerminar) c.alTerminar(c);
}

}  // namespace

// The placeholder goes to the label alone, so an empty field still reads as "". alTerminar is not
// called here: text set by code is shown without passing the rule.
void CampoEtiqueta::poner(const std::string& t) {
    nativo.setText(t);
    etiqueta.setText(t.empty() ? placeholder : t);
}

void CampoEtiqueta::mostrar(const std::string& t) { etiqueta.setText(t.empty() ? placeholder : t); }

Campo crearCampo(motor::Object padre, motor::widgets::ScrollView scroll, double x, double y, double ancho, double alto,
                 const std::string& placeholder, const std::optional<std::string>& tipoEntrada, const std::string& id,
                 bool multilinea) {
    auto c = std::make_shared<CampoEtiqueta>();
    c->placeholder = placeholder;
    c->x = x;
    c->y = y;
    c->marco = icono::RectanguloRedondeadoGenerico(x, y, ancho, alto, 5, "grisClaro", padre);
    c->marco.setFill(motor::Color{1, 1, 1, 1});
    // Leaves a margin of a quarter fontsize on both sides: with x = 384, ancho = 400 and fontsize
    // = 40 the label runs from 194 to 574 inside a frame from 184 to 584.
    const double izquierda = x - ancho / 2 + 0.25 * fontsize;
    c->etiqueta = txt::texto(placeholder, izquierda, y, ancho - 0.5 * fontsize, multilinea ? std::optional(alto - 0.3 * fontsize) : std::nullopt,
                             "left", 1, "R", "grisClaro", padre);
    c->etiqueta.setId(id + "_etiqueta");
    if (multilinea)
        c->nativo = native::newTextBox(padre, kFueraDePantalla, y, ancho - 0.3 * fontsize, alto - 0.2 * fontsize);
    else
        c->nativo = native::newTextField(padre, kFueraDePantalla, y, ancho - 0.4 * fontsize, 0.7 * alto);
    c->nativo.setId(id);
    c->nativo.setFont(propiedades::fuente_r);
    c->nativo.setFontSize(0.4 * fontsize);
    if (tipoEntrada) c->nativo.setInputType(*tipoEntrada);
    // The listener is held by the input that the field itself owns; a shared pointer in it would
    // form a cycle and the field would never be freed.
    std::weak_ptr<CampoEtiqueta> debil = c;
    c->nativo.setListener([debil](const native::InputEvent& e) {
        auto campo = debil.lock();
        if (!campo) return;
        if (e.phase == "began") {
            campo->etiqueta.setVisible(false);
        } else if (e.phase == "editing") {
            if (campo->alCambiar) campo->alCambiar(e.text);
        } else if (e.phase == "submitted") {
            if (!campo->nativo.isBox()) native::setKeyboardFocus(nullptr);  // its "ended" follows
        } else if (e.phase == "ended" || e.phase == "cancelled") {
            terminarEdicion(*campo);
        }
    });
    // The frame's hit area owns the field: the listener keeps it alive as long as the frame lives.
    button::botonInvisible(
        [c, scroll](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Began) c->arrastrado = false;
            // Once past the threshold the flag stays set until the next touch begins, so the
            // scroll view is handed the touch once and the release does not open the field.
            if (e.phase == motor::Phase::Moved && !c->arrastrado && button::superaUmbral(e)) {
                c->arrastrado = true;
                propiedades::listenerKeyboard();
                scroll.takeFocus(e);
                return true;
            }
            if (e.phase == motor::Phase::Ended && !c->arrastrado && c->activo) {
                c->nativo.setPosition(c->x, c->y);
                c->etiqueta.setVisible(false);
                native::setKeyboardFocus(c->nativo);
            }
            return true;
        },
        x, y, ancho / 2, alto, padre, id + "_marco");
    return c;
}

}  // namespace actualizar_datos
