// The older profile's price editor, a layer over the page, and the price save.
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "contacto.h"
#include "contacto_estado.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace contacto {
namespace {

using namespace estado;
using motor::Object;

// Made inside the page's group by configurar_precio and removed by cerrar; the editor's objects
// are drawn into it and go with it.
Object capa;
// The text Guardar sends. It starts as the page's price label and then follows the field, so an
// untouched "$11,000" is refused until a number is typed.
std::string precioTecleado;

void alerta(const std::string& mensaje) { motor::native::showAlert("", mensaje, {"OK"}); }

// Focus is released while the field still exists, because the field belongs to capa and goes with
// it.
void cerrar() {
    motor::native::setKeyboardFocus(nullptr);
    capa.remove();
}

// Checks the typed price and sends it; the local table and the page's label change only after the
// server accepts. A rejected price shows its reason and leaves the editor open.
void actualizar_precio() {
    motor::native::setKeyboardFocus(nullptr);
    if (const auto rechazo = precioRechazado(precioTecleado)) {
        alerta(*rechazo);
        return;
    }
    // A copy, since precioTecleado can change while the request is under way, and the table and
    // label must get the price that was sent.
    const std::string enviado = precioTecleado;
    PeticionServidor::enviar(peticionPrecio(enviado, codigoRol),
                             [vigente = pantallaContacto.vigente(), enviado](const PeticionServidor::Respuesta& r) {
                                 if (!r.exito()) return;  // refused or failed: the editor stays, nothing is written
                                 // Comes before the vigente check: the server already holds the
                                 // new price, so the table must follow even if the user has left
                                 // the page.
                                 filesqlite::actualizar_precio_vidizuv(enviado, codigoPersona);
                                 if (!vigente()) return;
                                 // A sent "11000" shows as "$11,000" on the page under the editor.
                                 precio.setText("$" + comma_value(enviado));
                                 cerrar();
                             });
}

// Leaves without saving, once the connection check succeeds; otherwise the editor stays open. The
// answer comes later, hence the test that the page is still there.
void regresar() {
    PeticionServidor::verificarConexion([vigente = pantallaContacto.vigente()](bool alcanzable) {
        if (!vigente()) return;
        if (alcanzable)
            cerrar();
        else
            alerta("No se ha podido cargar los datos" + propiedades::noConnection);
    });
}

}  // namespace

// Draws from back to front: the background and the page-wide button come first, so that the bar,
// its buttons and the field lie above them.
void estado::configurar_precio() {
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    capa = motor::display::newGroup(pantallaContacto.grupo());
    capa.setId("configurar_precio");
    const double W = motor::screen::visibleWidth(), H = motor::screen::visibleHeight();
    Object fondo = motor::display::newImageRect(capa, "Imagenes/background.jpg", motor::Directory::Resource, W, H);
    fondo.setPosition(propiedades::centerX, propiedades::centerY);
    button::botonInvisible({}, propiedades::centerX, propiedades::centerY, W / 2, H, capa, "bloqueo_precio");
    Object barra = M::fondoBarra("Perfil", capa);
    icono::icono_regresar(f, barra.y(), 0, capa);
    button::botonInvisible(controlBotones::alSoltar(regresar), limites::left() + f, barra.y(), 5 * f, 2.3 * f, capa,
                           "regresar_precio");
    txt::texto("Guardar", limites::right() - 0.5 * f, barra.y(), 3 * f, std::nullopt, "right", 1, "R", "blanco", capa);
    button::botonInvisible(controlBotones::alSoltar(actualizar_precio), limites::right() - 2 * f, barra.y(), 1.5 * f,
                           1.5 * f, capa, "guardar_precio");
    const double y0 = barra.y() + barra.height() / 2 + 1.5 * f;
    txt::texto("Ajusta tu valor por hora", std::nullopt, y0, S, std::nullopt, "center", 3, "M", "blanco", capa);
    const double yFila = y0 + 1.8 * f;
    motor::native::TextField campo = motor::native::newTextField(capa, propiedades::centerX, yFila, 0.8 * S - 0.6 * f, 0.7 * f);
    Object fila = motor::display::newImageRect(capa, "Imagenes/fondo_registro.png", motor::Directory::Resource, 0.8 * S, 1.2 * f);
    fila.setPosition(propiedades::centerX, yFila);
    button::botonInvisible(controlBotones::alSoltar([campo] { motor::native::setKeyboardFocus(campo); }),
                           propiedades::centerX, yFila, 0.4 * S, 1.2 * f, capa, "fila_precio");
    // The field was created before the row's image and button, so it has to be raised above them.
    campo.toFront();
    campo.setId("campo_precio");
    campo.setInputType("number");
    campo.setHasBackground(false);
    campo.setFont(propiedades::fuente_r);
    campo.setFontSize(0.5 * f);
    precioTecleado = precio.text();
    campo.setText(precioTecleado);
    campo.setListener([](const motor::native::InputEvent& e) {
        if (e.phase == "began") {
            // The box and its copy are emptied together, so Guardar right after a tap reports a
            // missing price.
            e.target().setText("");
            precioTecleado.clear();
        } else if (e.phase == "editing") {
            precioTecleado = e.text;
        } else if (e.phase == "submitted") {
            motor::native::setKeyboardFocus(nullptr);  // its "ended" follows
        } else if (motor::native::endsEditing(e.phase)) {
            const auto valor = input::enteroTecleado(e.text);
            // Warns about a number such as 4499 and leaves the text as typed. Empty or unreadable
            // text raises nothing here; precioRechazado reports it at Guardar.
            if (valor && *valor < 4500) alerta("El valor mínimo debe ser mayor a $4,500");
        }
    });
}

}  // namespace contacto
