// The composite components: the drawn dialog and the two drop-downs, with a line that reads back
// what the drop-downs wrote into their form variables.
#include <memory>

#include "Vista/Componentes/componente.h"
#include "Vista/button.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit_secciones.h"

namespace galeria_toolkit::secciones {
namespace {

using motor::Object;

// Both drop-downs get this same list, so their read-back values can be compared for the same
// choice.
const componente::Opciones kTiposDocumento = {
    {"Cédula de ciudadanía", 1}, {"Cédula de extranjería", 2}, {"Pasaporte", 3}};

// Asks first whether the variable holds a value and takes its text only then; an unset one reads
// as "(sin valor)", the same words the status line starts with.
std::string leido(const std::string& variable) {
    const auto v = valoresFormulario::get(variable);
    return v ? valoresFormulario::texto(variable) : std::string("(sin valor)");
}

}  // namespace

void componentes(Hoja& h) {
    hoja_galeria::seccion(h, "Componentes");
    // Values left from an earlier opening of the gallery are dropped before the drop-downs are
    // built, so the initial "(sin valor)" agrees with the variables.
    valoresFormulario::remove("galeria_combo");
    valoresFormulario::remove("galeria_combo_lista");
    Object linea = lineaDeEstado(h, "galeria_combo: (sin valor)");
    // Copied out of h because the dialog is built on a later release, when the reference h can no
    // longer be counted on. The dialog's parent is this group, not the scrolled content.
    const Object grupo = h.grupo;
    button::BtnTexto(h.centro, h.y + 0.5 * fontsize, h.contenido, "galeria_leer_combo",
                     hoja_galeria::alSoltar(h, [linea](const std::string&) mutable {
                         // The variables are read at the moment of release. The line doesn't
                         // follow the drop-downs by itself, so a new choice shows only after
                         // another press.
                         linea.setText("galeria_combo: " + leido("galeria_combo") +
                                       " · galeria_combo_lista: " + leido("galeria_combo_lista"));
                     }),
                     "Leer los desplegables", 0.8 * (h.derecha - h.izquierda), "verde");
    h.y += 1.3 * fontsize;
    button::BtnTexto(h.centro, h.y + 0.5 * fontsize, h.contenido, "galeria_dialogo",
                     hoja_galeria::alSoltar(h,
                                            [grupo](const std::string&) {
                                                // The caller owns the dialog: its "Aceptar" removes it.
                                                auto dialogo = std::make_shared<Object>();
                                                *dialogo = componente::Notificacion(
                                                    "Código enviado",
                                                    "Revisa tu correo electrónico, te enviamos un mensaje con el "
                                                    "código que te permitirá recuperar tu contraseña. Revisa "
                                                    "también tu SPAM.",
                                                    "Aceptar", {},
                                                    [dialogo](const motor::TouchEvent& e) {
                                                        // The handle exists only once Notificacion has
                                                        // returned, yet this listener is one of its
                                                        // arguments. The shared pointer bridges that: it is
                                                        // captured while still empty and filled by the
                                                        // assignment before a touch can arrive. Only the end
                                                        // of the touch removes the dialog, while true is
                                                        // returned for every phase.
                                                        if (e.phase == motor::Phase::Ended) dialogo->remove();
                                                        return true;
                                                    },
                                                    {}, 1, grupo);
                                            }),
                     "Mostrar el diálogo", 0.8 * (h.derecha - h.izquierda), "amarillo");
    h.y += 1.3 * fontsize;
    hoja_galeria::nota(h, "componente.crearcombo");
    // Takes the scroll view's own object as its last but one argument, while comboBox below is
    // given the content group first.
    componente::crearcombo(kTiposDocumento, h.centro, h.y + 0.6 * fontsize, "Tipo de documento", {}, std::nullopt,
                           h.vista.object(), "galeria_combo");
    // Room for the open list under the box.
    h.y += 4.6 * fontsize;
    hoja_galeria::nota(h, "componente.comboBox");
    componente::comboBox(h.contenido, h.centro, h.y + 0.5 * fontsize, fontsize, h.derecha - h.izquierda, 1,
                         kTiposDocumento, "grisClaro", "galeria_combo_lista");
    // The box is centred 0.5 units under the cursor, so 4.1 units stay free below that centre for
    // the open list. A longer list of options needs a larger step.
    h.y += 4.6 * fontsize;
}

}  // namespace galeria_toolkit::secciones
