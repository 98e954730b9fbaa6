/*
 * Runs a text input as two pieces: a drawn label for show and a native field that holds the real
 * text. Releasing the frame moves the field onto the label and gives it the keyboard; the field's
 * events then drive the way back, where guardar puts it off screen and juzgar refreshes the label
 * and applies the rule. The position stored in x and y at creation is what lets the field return
 * to its place each time.
 */
#include "Vista/Componentes/campoRegistro.h"

#include <algorithm>

#include "Vista/button.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace componente {
namespace {

constexpr double kFueraDePantalla = -4000;
namespace native = motor::native;

// Only x changes, so the field keeps its text, which texto() goes on reading.
void guardar(CampoRegistro& c) {
    c.nativo.setPosition(kFueraDePantalla, c.y);
    c.etiqueta.setVisible(true);
}

// The label is refreshed before the rule runs, so whatever the rule writes or empties stands. An
// empty text never reaches the rule here.
void juzgar(CampoRegistro& c) {
    if (c.texto().empty()) {
        c.mostrar();
        return;
    }
    c.mostrar();
    if (c.regla) c.regla(c);
}

}  // namespace

// With 600 units between the limits the default 620 becomes 560.
double anchoFila(double deseado) { return std::min(deseado, limites::right() - limites::left() - 40); }

// An image 700 wide with room for 560 is scaled by 0.8; a narrower one is never enlarged.
double escalaAncho(double anchoImagen) { return std::min(1.0, anchoFila(anchoImagen) / anchoImagen); }

// Bytes, not letters: "ñ" in UTF-8 gives two stars.
std::string asteriscos(const std::string& texto) { return std::string(texto.size(), '*'); }

void CampoRegistro::mostrar() {
    const std::string t = texto();
    mostrarTal(secreto ? asteriscos(t) : t);
}

// Does not look at secreto: on a secret field a caller must pass the stars itself, as mostrar
// does.
void CampoRegistro::mostrarTal(const std::string& t) { etiqueta.setText(t.empty() ? placeholder : t); }

// Changes only the native field; secreto stays as it was, so the label keeps its stars. A box is
// left alone.
void CampoRegistro::entradaSecreta(bool s) {
    if (!nativo.isBox()) motor::native::TextField(nativo).setSecure(s);
}

void CampoRegistro::vaciar() {
    nativo.setText("");
    etiqueta.setText(placeholder);
}

Campo crearCampoRegistro(motor::Object padre, double x, double y, double ancho,
                         const std::string& etiquetaInicial, const std::string& id, const std::string& tipoEntrada,
                         bool secreto, double alto, double sangria, bool multilinea,
                         const std::optional<std::string>& placeholder, double margenDerecho) {
    auto c = std::make_shared<CampoRegistro>();
    c->placeholder = placeholder.value_or(etiquetaInicial);
    c->secreto = secreto;
    c->marco = motor::display::newImageRect(padre, "Imagenes/fondo_registro.png", motor::Directory::Resource, ancho, alto);
    c->marco.setAnchor(0, 0.5);
    c->marco.setPosition(x, y);
    const double izquierda = x + sangria;
    // With x = 10, ancho = 620, sangria = 90 and margenDerecho = 20 the text starts at 100 and is
    // 510 wide, so the native field is centred at 355.
    const double anchoTexto = ancho - sangria - margenDerecho;
    // A fixed height clips what would wrap: a long value shows its first line. On a narrow screen
    // the size gives way so the placeholder keeps to that line.
    constexpr double kUnaLinea = 34;
    double tamano = 26;
    if (!multilinea) {
        // A throwaway text with no width limit measures the longer of the two strings at full
        // size. If it takes 520 units where 400 are free, the size drops from 26 to 20.
        motor::Object prueba = propiedades::crear_texto(etiquetaInicial.size() > c->placeholder.size() ? etiquetaInicial : c->placeholder,
                                                        propiedades::fuente_l, tamano, 0, 0, "left", 0, 0, padre);
        if (prueba.width() > anchoTexto) tamano *= anchoTexto / prueba.width();
        prueba.remove();
    }
    c->etiqueta = propiedades::crear_texto(etiquetaInicial, propiedades::fuente_l, tamano, anchoTexto,
                                           multilinea ? alto - 20 : kUnaLinea, "left", izquierda, y, padre);
    c->etiqueta.setAnchor(0, 0.5);
    c->etiqueta.setId(id + "_etiqueta");
    c->x = izquierda + anchoTexto / 2;
    c->y = y;
    if (multilinea)
        c->nativo = native::newTextBox(padre, kFueraDePantalla, y, anchoTexto, alto - 20);
    else
        c->nativo = native::newTextField(padre, kFueraDePantalla, y, anchoTexto, 0.75 * alto);
    c->nativo.setId(id);
    c->nativo.setFont(propiedades::fuente_l);
    c->nativo.setFontSize(26);
    c->nativo.setInputType(tipoEntrada);
    if (!multilinea) motor::native::TextField(c->nativo).setSecure(secreto);
    // The listener holds the field weakly: the field owns the native input, so a strong pointer
    // kept there would tie the two in a cycle and neither would be released.
    std::weak_ptr<CampoRegistro> debil = c;
    c->nativo.setListener([debil](const native::InputEvent& e) {
        auto campo = debil.lock();
        if (!campo) return;
        if (e.phase == "began") {
            campo->etiqueta.setVisible(false);
        } else if (e.phase == "submitted") {
            // The return key: the label takes the text as typed, the rule runs where the field
            // asks for it, and the keyboard goes (its "ended" follows at once).
            campo->mostrar();
            if (campo->reglaAlEnviar) {
                // Set before the focus is dropped, because the "ended" that follows reads it.
                // Without it the rule would run twice for one press of the key, and a refusal
                // could alert twice.
                campo->juzgadoAlEnviar = true;
                if (campo->regla) campo->regla(*campo);
            }
            if (!campo->nativo.isBox()) native::setKeyboardFocus(nullptr);
        } else if (e.phase == "ended" || e.phase == "cancelled") {
            // Comes before the flag is looked at, so the field leaves the screen even when the
            // rule has already run.
            guardar(*campo);
            if (campo->juzgadoAlEnviar) {
                campo->juzgadoAlEnviar = false;
                return;
            }
            juzgar(*campo);
        }
    });
    // The frame's hit area owns the field: its listener keeps it alive as long as the frame lives.
    button::botonInvisible(button::alSoltar(
                               [c] {
                                   // The field is in place before it takes the focus, and alTocar
                                   // runs last, when the field is already up.
                                   c->nativo.setPosition(c->x, c->y);
                                   c->etiqueta.setVisible(false);
                                   native::setKeyboardFocus(c->nativo);
                                   if (c->alTocar) c->alTocar();
                               },
                               padre),
                           x + ancho / 2, y, ancho / 2, alto, padre, id + "_marco");
    return c;
}

}  // namespace componente
