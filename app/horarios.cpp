/*
 * Shows a month grid and, below it, the slots of the day picked there. Opening the screen draws
 * the bar and the grid, then requests today's slots; a picked day goes through the same request.
 * The reply replaces the list instead of editing it. Grid, list and bar height live at namespace
 * level because the reply comes after the drawing call has returned, so the screen has to be
 * opened before a day is loaded.
 */
#include "horarios.h"

#include "Calendario/Persistencia/calendario_bd.h"
#include "Calendario/calendario.h"
#include "Controlador/controlBotones_horarios.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/componente.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "ingresar_horarios.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace horarios {
namespace {

using motor::Object;

pantalla::Pantalla pantallaHorarios{"horarios"};
// Kept so that a reopening without a code, such as the one after the add screen's cancel, still
// asks for the same worker. Empty until a first code is given.
std::string codigo_vidizuv;
accionNavegacion regreso = menu_trab_prin::main;

Object calendarioDia;
motor::widgets::ScrollView lista;
double barraAlto = 0;

// Consumes the touch in each phase but acts on its end alone.
motor::TouchListener salir(accionNavegacion accion) {
    return [accion = std::move(accion)](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        // The picks of this screen end with it.
        const accionNavegacion siguiente = accion;  // removing the screen may take this listener
        calendario_bd::eliminar_todos_dias();
        pantallaHorarios.salirA(siguiente);
        return true;
    };
}

void mostrarLista(const PeticionServidor::Respuesta& r) {
    // The list of the day shown before goes first, or its cards would stay under the new ones.
    lista.remove();
    Object g = pantallaHorarios.grupo();
    const motor::Bounds bc = calendarioDia.contentBounds();
    // The list reaches the visible bottom edge, so every card can be scrolled into view.
    const double arriba = bc.yMax - bc.yMin + 2 * barraAlto;
    // The start is the grid's height plus two bar heights: a grid of 600 and a bar of 90 put it at
    // 780, and with the visible bottom at 1024 the list is 244 high.
    lista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "lista_horarios");
    g.insert(lista.object());
    if (r.resultado == PeticionServidor::Resultado::FalloTransporte || r.resultado == PeticionServidor::Resultado::NoJson)
        return;
    Object contenido = lista.content();
    const double f = fontsize;
    if (PeticionServidor::presente(r.datos, "error")) {
        txt::texto("Ups, no tienes horarios para este día . Actualiza tus horarios o selecciona otro día.",
                   0.8 * f, f, 0.9 * motor::screen::visibleWidth(), std::nullopt, "left", 2, "R", std::nullopt, contenido)
            .setAnchor(0, 0);
        return;
    }
    double y = f;
    for (PeticionServidor::Fila fila :
         PeticionServidor::Columnas(r.datos, {"HORA_INICIAL", "HORA_FINAL", "PRECIO", "I_COD_DISP"})) {
        // The callback given to the delete control reopens the whole screen, which puts the grid
        // and the list back on today.
        componente::seccion_horario({fila.texto("HORA_INICIAL") + " - " + fila.texto("HORA_FINAL"), fila.texto("PRECIO")},
                                    propiedades::centerX, y, 0.9 * motor::screen::safeWidth(), contenido,
                                    controlBotones::eliminarHorario(fila.texto("I_COD_DISP"), g, [] { agregarHorarios(); }));
        y += 2 * f;
    }
}

}  // namespace

void agregarHorarios(std::optional<std::string> codigoRol, std::optional<int> origen) {
    calendario::dateActual = calendario::hoy();
    if (codigoRol) codigo_vidizuv = *codigoRol;
    if (!origen)
        regreso = menu_trab_prin::main;
    else if (*origen == 1)
        regreso = fichaPerfil::fichaDePerfil;

    Object g = pantallaHorarios.abrir();
    // Drops the handle left from an earlier opening, so that the first reply does not act on that
    // opening's list.
    lista = {};
    const double f = fontsize;
    Object barra = M::fondoyBarra("Horarios", g);
    barraAlto = barra.contentBounds().yMax - barra.contentBounds().yMin;
    icono::icono_regresar(f, barra.y(), 0, g);
    // The back target is copied into the listener here; a later change of regreso does not reach
    // this button.
    button::botonInvisible(salir(regreso), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");
    const double xMas = limites::left() + 0.9 * motor::screen::safeWidth();
    icono::icono_agregar(xMas, barra.y(), 0.7 * f, g);
    button::botonInvisible(salir([] { ingresar_horarios::main(1); }), xMas, barra.y(), 3 * f, 2 * f, g, "agregar_horario");

    calendarioDia = calendario::calendarioMensual(barra.y() + 0.55 * barraAlto, 600, g, "single", cargarHorariosDiario);
    const calendario::Fecha hoy = calendario::hoy();
    // Has to follow the assignment of calendarioDia, which mostrarLista measures to place the
    // list.
    cargarHorariosDiario(hoy.day, hoy.month, hoy.year);
}

void cargarHorariosDiario(int day, int month, int year) {
    // Month and day go without leading zeros: 5 March 2024 is sent as "2024/3/5".
    const std::string fecha = std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
    PeticionServidor::enviar(
        {.ruta = "DisponibilidadVidizuv/ConsultarDisponibilidadDiaria",
         .campos = {{"fecha", fecha}, {"codigo_vidizuv", codigo_vidizuv}},
         .estilo = PeticionServidor::Estilo::Error,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda"),
         .mostrarError = false},
        pantallaHorarios.mientrasVigente([](const PeticionServidor::Respuesta& r) {
            // Without a connection the list on screen stays as it is. A reply that comes after the
            // screen was left is dropped by mientrasVigente.
            if (r.resultado != PeticionServidor::Resultado::SinConexion) mostrarLista(r);
        }));
}

bool visible() { return pantallaHorarios.visible(); }
Object grupo() { return pantallaHorarios.grupo(); }

}  // namespace horarios
