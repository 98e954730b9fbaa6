/*
 * Turns taps on the calendar into changes of three things kept in step: the cell's selected flag,
 * its mark on screen and its row in the selection store. Each factory returns a listener that
 * locks its weak pointer at the moment of the tap and does nothing when the calendar is gone.
 * Month grid days go through single or multiple selection, strip columns toggle by themselves, and
 * the arrows redraw the grid.
 */
#include "Calendario/Controlador/controlBotonesCalendario.h"

#include "Calendario/Persistencia/calendario_bd.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "motor/core/containment.h"
#include "propiedades.h"

namespace controlBotonesCalendario {
namespace {

using calendario::detalle::Celda;
using calendario::detalle::Mensual;

// A drag beyond the threshold belongs to the screen's scroll view, not to the grid.
bool entregarArrastre(const motor::TouchEvent& e) {
    // True just for a move past the threshold; the callers then stop, having given the touch away.
    if (e.phase != motor::Phase::Moved || !button::superaUmbral(e)) return false;
    M::scrollView().takeFocus(e);
    propiedades::listenerKeyboard();
    return true;
}

// Clears the whole grid before marking the tapped day, so tapping the selected day again keeps it
// selected and calls the callback again.
void seleccionUnica(Mensual& m, Celda& tocada) {
    for (Celda& c : m.celdas) {
        c.marca.remove();
        c.marca = {};
        c.seleccionado = false;
        // Runs after the mark is gone, because colorear paints the number white while a mark is
        // alive.
        calendario::detalle::colorear(c);
    }
    // Empties the table, rows of the week strip (kind 2) included.
    calendario_bd::eliminar_todos_dias();
    tocada.seleccionado = true;
    calendario::detalle::marcar(m, tocada);
    calendario_bd::insertar_dia_seleccionado(tocada.dia, m.month, m.year, 1);
    // The callback and the date are copied into the closure, so it does not depend on the cell,
    // which a redraw from within the callback would destroy.
    if (m.callback)
        motor::protectedCall("calendar-day", [cb = m.callback, d = tocada.dia, mes = m.month, anio = m.year] {
            cb(d, mes, anio);
        });
}

void seleccionMultiple(Mensual& m, Celda& c) {
    if (!c.seleccionado) {
        c.seleccionado = true;
        calendario::detalle::marcar(m, c);
        calendario_bd::insertar_dia_seleccionado(c.dia, m.month, m.year, 1);
        return;
    }
    c.seleccionado = false;
    calendario_bd::eliminar_dia_seleccionado(c.dia, m.month, m.year, 1);
    c.marca.remove();
    c.marca = {};
    calendario::detalle::colorear(c);
}

}  // namespace

// Captures the day number, not the cell: dibujarMes rebuilds the cells with each month. Day 1 is
// index 0, and a number beyond the current month is ignored.
motor::TouchListener selecDay(std::weak_ptr<Mensual> debil, int dia) {
    return [debil, dia](const motor::TouchEvent& e) {
        if (entregarArrastre(e) || e.phase != motor::Phase::Ended) return true;
        auto m = debil.lock();
        if (!m || !m->vivo() || dia < 1 || dia > static_cast<int>(m->celdas.size())) return true;
        Celda& c = m->celdas[static_cast<size_t>(dia) - 1];
        if (m->modo == "single")
            seleccionUnica(*m, c);
        else
            seleccionMultiple(*m, c);
        return true;
    };
}

// A strip column toggles on release; unlike the grid, it does not pass drags to the scroll view.
// Its rows carry kind 2, which keeps them apart from the grid's kind 1.
motor::TouchListener selecDaySemana(std::weak_ptr<calendario::detalle::Semanal> debil, int columna) {
    return [debil, columna](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        auto s = debil.lock();
        if (!s || !s->dias.alive() || columna < 0 || columna >= static_cast<int>(s->columnas.size())) return true;
        auto& c = s->columnas[static_cast<size_t>(columna)];
        if (!c.seleccionado) {
            c.seleccionado = true;
            calendario::detalle::marcarColumna(*s, c);
            calendario_bd::insertar_dia_seleccionado(c.fecha.day, c.fecha.month, c.fecha.year, 2);
        } else {
            c.seleccionado = false;
            calendario_bd::eliminar_dia_seleccionado(c.fecha.day, c.fecha.month, c.fecha.year, 2);
            c.marca.remove();
            c.marca = {};
        }
        return true;
    };
}

// The month may come out as 0 or 13 here, and dibujarMes normalises it together with the year. The
// locked pointer keeps the calendar alive while the redraw removes the very arrow that was tapped.
motor::TouchListener imprimirmes(std::weak_ptr<Mensual> debil, int paso) {
    return [debil, paso](const motor::TouchEvent& e) {
        if (entregarArrastre(e) || e.phase != motor::Phase::Ended) return true;
        auto m = debil.lock();
        if (!m || !m->vivo()) return true;
        // Only going back keeps past days pickable; the next arrow draws as an ordinary grid.
        calendario::detalle::dibujarMes(m, m->month + paso, m->year, paso < 0 ? m->pastDays : 0);
        return true;
    };
}

}  // namespace controlBotonesCalendario
