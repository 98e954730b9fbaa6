/*
 * Draws the search frame and fills its result list. dibujarMarco returns the list that buscar
 * later needs; buscar puts an empty results group in it, sends the request and, when the reply
 * comes, passes the rows made by `filas` to listar. listar stacks them through fila, whose return
 * value is the next row's y. The results group ties a reply to its search: once it is gone, listar
 * draws nothing.
 */
#include "Vista/busqueda.h"

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "PeticionServidor/lectura.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace busqueda {
namespace {
// The left edge of the safe width, from which the rows are laid out.
double izquierda() { return propiedades::centerX - motor::screen::safeWidth() / 2; }
}  // namespace

Marco dibujarMarco(motor::Object grupo, const std::string& titulo, motor::TouchListener regresar) {
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra(titulo, grupo);
    // icono_regresar adds limites::left() itself, so `f` here and left() + f on the next line are
    // the same x.
    icono::icono_regresar(f, barra.y(), 0, grupo);
    button::botonInvisible(std::move(regresar), limites::left() + f, barra.y(), 5 * f, 2.3 * f, grupo, "regresar_busqueda");
    // barra_busqueda1 uses this same tenth of the bottom limit as its height. Change both
    // together, or the list will overlap the picture or leave a gap under it.
    const double altoBarra = 0.1 * limites::bottom();
    const double debajoDelTitulo = barra.y() + barra.height() / 2;
    Marco m;
    m.yCampo = debajoDelTitulo + altoBarra / 2;
    m.anchoCampo = motor::screen::safeWidth() - 60;
    button::barra_busqueda1(0, m.yCampo, {}, "barra_busqueda", grupo);
    const double arriba = debajoDelTitulo + altoBarra;
    m.lista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "lista_busqueda");
    grupo.insert(m.lista.object());
    return m;
}

// The row's height follows the name, which may wrap at 0.65 of the safe width. For y 30 and a name
// 40 high, the icons and touch area centre on 50, the rule lies at 90 and the next row starts at
// 110.
double fila(motor::Object resultados, double y, const std::string& nombre, double tamano, motor::TouchListener alTocar,
            const std::string& id) {
    const double S = motor::screen::safeWidth();
    const double x0 = izquierda();
    motor::Object texto = txt::textoAliIzquierda(nombre, x0 + 0.2 * S, y, tamano, resultados, id + "_nombre",
                                                 propiedades::fuente_r, 0.65 * S, 0);
    const double abajo = y + texto.height();
    const double centro = y + texto.height() / 2;
    icono::casaEnPositivo(x0 + 0.1 * S, centro, 0.5, resultados);
    icono::linea(x0 + 0.1 * S, abajo + 20, x0 + 0.9 * S, abajo + 20, resultados);
    // The plus gets no listener, as the touch area added after it covers the whole row and carries
    // alTocar.
    button::agregar({}, x0 + 0.82 * S, centro, 40, resultados, "");
    // botonInvisible is twice as wide as asked: half the row's width covers it whole.
    button::botonInvisible(std::move(alTocar), propiedades::centerX, centro, S / 2, 50, resultados, id);
    return abajo + 40;
}

motor::Object nuevosResultados(motor::widgets::ScrollView lista) {
    if (!lista.object().alive()) return {};
    motor::Object g = motor::display::newGroup(lista.content());
    g.setId("resultados_busqueda");
    return g;
}

void listar(motor::widgets::ScrollView lista, motor::Object resultados, const std::vector<Resultado>& filas,
            double tamano) {
    // The reply can arrive after the group was removed, by a newer search or with the screen.
    if (!resultados.alive()) return;
    double y = 30;
    int n = 0;
    for (const Resultado& r : filas) y = fila(resultados, y, r.nombre, tamano, r.alTocar, "resultado_" + std::to_string(++n));
    // Two rows with names 40 high take y from 30 to 110 to 190, giving a scroll height of 540.
    // With no rows it is 380.
    lista.setScrollHeight(y + 350);
}

void buscar(motor::widgets::ScrollView lista, motor::Object& resultados, const PeticionServidor::Peticion& peticion,
            FilasDe filas, double tamano) {
    resultados = nuevosResultados(lista);
    // `grupo` copies the handle as it is now, so a later search that reassigns `resultados`
    // doesn't draw this reply's rows into its own group.
    PeticionServidor::enviar(peticion, [lista, grupo = resultados, filas = std::move(filas), tamano](
                                           const PeticionServidor::Respuesta& r) {
        // A failed request shows no alert here and leaves the new group empty.
        if (!r.exito()) return;
        if (PeticionServidor::leerNumero(r.datos, "tam").value_or(0) <= 0) {
            motor::native::showAlert("", "No se han encontrado resultados", {"OK"});
            return;
        }
        listar(lista, grupo, filas(r.datos, grupo), tamano);
    });
}

}  // namespace busqueda
