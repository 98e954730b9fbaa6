// The editor's screen, its two lists and the deletions.
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "editar_experiencia/estado.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace editar_experiencia {
namespace {

using namespace estado;

// A release that did not drag; a drag beyond the threshold goes to the list.
motor::TouchListener alSoltarSinArrastre(std::function<void()> hacer) {
    return [hacer = std::move(hacer), arrastrado = false](const motor::TouchEvent& e) mutable {
        // Each touch starts afresh; the flag lives in the listener between events, hence
        // `mutable`.
        if (e.phase == motor::Phase::Began) arrastrado = false;
        if (e.phase == motor::Phase::Moved && !arrastrado && button::superaUmbral(e)) {
            arrastrado = true;
            vista.takeFocus(e);
        }
        if (e.phase == motor::Phase::Ended && !arrastrado) {
            // The copy stays alive for the whole call, even if the action removes the object that
            // owns this listener.
            const auto h = hacer;
            h();
        }
        return true;
    };
}

// Reloads the editor by entering it again, which clears both lists and asks for them anew. An open
// form is closed first, since its bar is a separate screen.
void reabrir() {
    cerrarFormulario();
    pantallaEditor.salirA(main);
}

void eliminado(const PeticionServidor::Respuesta& r) {
    // After a failed deletion the rows stay as they were; nothing is taken out locally before the
    // server confirms.
    if (r.exito()) reabrir();
}

// The row's code is copied into the listener, because `estudios` and `experiencia` can be refilled
// while the button exists.
motor::TouchListener borrar(bool esEstudio, const std::string& codigo) {
    return alSoltarSinArrastre([esEstudio, codigo] {
        PeticionServidor::enviar(esEstudio ? peticionEliminarEstudio(codigo) : peticionEliminarExperiencia(codigo),
                                 pantallaEditor.mientrasVigente(eliminado));
    });
}

// One card: title, rule, rows, add link. Returns where the next card may start.
double tarjeta(double y, const std::string& titulo, const std::vector<Fila>& filas, bool esEstudio,
               const std::string& enlace, std::function<void()> abrirFormulario) {
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    const double izquierda = propiedades::centerX - 0.45 * S;
    const std::string clave = esEstudio ? "estudio" : "experiencia";
    motor::Object g = motor::display::newGroup(contenidoListas);
    g.setId("tarjeta_" + clave);
    // The height of 10 is provisional. The frame has to be created before the texts to lie behind
    // them, and its real height is known only once the rows are placed.
    motor::Object marco = icono::RectanguloRedondeadoGenerico(propiedades::centerX, y, 0.9 * S, 10, 12, "grisClaro", g);
    marco.setFill(motor::Color{1, 1, 1, 1});
    const double arriba = y;
    txt::textoAliIzquierda(titulo, izquierda + 0.4 * f, y + 0.3 * f, 0.6 * f, g, "", propiedades::fuente_m, 0.8 * S, 0);
    y += 1.2 * f;
    icono::linea(izquierda + 0.4 * f, y, izquierda + 0.9 * S - 0.4 * f, y, g);
    y += 0.3 * f;
    int n = 0;
    for (const Fila& fila : filas) {
        // Numbered from 1 in drawing order, such as "estudio_1"; the number is a screen id, while
        // deletion uses the row's own code.
        const std::string id = clave + "_" + std::to_string(++n);
        std::string texto = fila.linea1;
        if (!fila.linea2.empty()) texto += "\n" + fila.linea2;
        motor::Object t = txt::textoAliIzquierda(texto, izquierda + 0.4 * f, y, 26, g, id, propiedades::fuente_r, 0.9 * S - 2 * f, 0);
        button::BtnGenericoRect(izquierda + 0.9 * S - 0.8 * f, y + t.height() / 2, 0.8 * f, 0.8 * f, g, "icono_borrar",
                                "borrar_" + id, borrar(esEstudio, fila.codigo));
        // Rows advance by the measured text height, so an entry that wraps pushes the later ones
        // down.
        y += t.height() + 0.4 * f;
    }
    icono::icono_generico(izquierda + 0.8 * f, y + 0.5 * f, 0.5, g, "icono_agregar");
    txt::textoAliIzquierda(enlace, izquierda + 1.5 * f, y + 0.2 * f, 0.45 * f, g, "", propiedades::fuente_r, 0.6 * S, 0);
    button::botonInvisible(alSoltarSinArrastre(std::move(abrirFormulario)), propiedades::centerX, y + 0.5 * f, 0.45 * S,
                           f, g, "agregar_" + clave);
    y += 1.3 * f;
    // The card grows with its rows.
    marco.setHeight(y - arriba);
    // The frame is positioned by its centre. From 20 to 300 it is 280 high and centred at 160,
    // which puts its top back at 20.
    marco.setY(arriba + (y - arriba) / 2);
    return y + 0.5 * f;
}

void listaEstudios(const PeticionServidor::Respuesta& r) {
    // Offline nothing was asked; whatever else came, the experience list follows.
    if (r.resultado == PeticionServidor::Resultado::SinConexion) return;
    // The experience request starts from the reply to the studies request, so the two run one
    // after the other, and a failed studies reply does not hold it back.
    PeticionServidor::enviar(peticionExperiencia(codigoRol), pantallaEditor.mientrasVigente([](const PeticionServidor::Respuesta& x) {
        if (!x.exito()) return;
        experiencia = filasExperiencia(x.datos);
        dibujarListas();
    }));
    if (!r.exito()) return;
    estudios = filasEstudios(r.datos);
    dibujarListas();
}

}  // namespace

void estado::dibujarListas() {
    // A reply may call this when the group is gone; there is then nothing to draw into.
    if (!contenidoListas.alive()) return;
    while (contenidoListas.numChildren() > 0) contenidoListas.child(0).remove();
    double y = 0.5 * fontsize;
    // Both cards are rebuilt at each call, since the height of the first decides where the second
    // starts.
    y = tarjeta(y, "Experiencia", experiencia, false, "Añadir experiencia", formulario_experiencia);
    y = tarjeta(y, "Estudios", estudios, true, "Añadir estudios", formulario_estudio);
    vista.setScrollHeight(y + fontsize);
}

void main() {
    using namespace estado;
    codigoPersona = menu_trab_prin::returncodigo();
    codigoRol = menu_trab_prin::returncodigo_rol();
    // Rows from an earlier opening must not show while the new replies are awaited.
    estudios.clear();
    experiencia.clear();
    motor::Object g = pantallaEditor.abrir();
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra("Experiencia y estudios", g);
    flechaRegresar = icono::icono_regresar(f, barra.y(), 0, g);
    areaRegresar = button::botonInvisible(
        controlBotones::alSoltar([] {
            cerrarFormulario();
            pantallaEditor.salirA(fichaPerfil::fichaDePerfil);
        }),
        limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");
    const double arriba = barra.y() + barra.height() / 2;
    vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "lista_editar_experiencia");
    g.insert(vista.object());
    contenidoListas = motor::display::newGroup(vista.content());
    contenidoListas.setId("listas_editar_experiencia");
    // Draws the cards empty at once, so the add links can be used before any reply; each
    // successful reply redraws them.
    dibujarListas();
    PeticionServidor::enviar(peticionEstudios(codigoPersona), pantallaEditor.mientrasVigente(listaEstudios));
}

void destroyInterface() {
    // The form goes first because its content lives inside the editor's scroll view.
    estado::cerrarFormulario();
    estado::pantallaEditor.cerrar();
}

}  // namespace editar_experiencia
