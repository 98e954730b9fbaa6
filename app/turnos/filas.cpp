/*
 * Works out the heights of the list's rows in one pass, each from the centre of the row before it,
 * and tells which rows are near a given window.
 */
#include "turnos/filas.h"

#include <algorithm>

namespace turnos {

std::vector<LugarFila> colocarFilas(const std::vector<std::string>& fechas, double inicio, double altoEncabezado,
                                    double f) {
    // With f = 40, inicio = 500 and a header 30 high, the first row has header 440, separator 455
    // and centre 540. A second row of the same date is centred at 700, and a third of a new date
    // has header 790, separator 805 and centre 890.
    std::vector<LugarFila> lugares;
    lugares.reserve(fechas.size());
    const double altoPanel = 4 * f;
    for (std::size_t i = 0; i < fechas.size(); ++i) {
        LugarFila l;
        if (i == 0) {
            l.encabezado = inicio - 60;
            l.separador = *l.encabezado + altoEncabezado / 2;
            l.centro = *l.encabezado + 20 + altoPanel / 2;
        } else {
            const double anterior = lugares.back().centro;
            if (fechas[i] == fechas[i - 1]) {
                l.centro = anterior + altoPanel;  // the panels touch
            } else {
                l.encabezado = anterior + 2 * f + 10;
                l.separador = anterior + 2 * f + 25;
                l.centro = anterior + altoPanel + 30;
            }
        }
        lugares.push_back(l);
    }
    return lugares;
}

bool filaEnVentana(const LugarFila& lugar, double arriba, double abajo, double altoPanel) {
    // A panel's height on either side of what the row draws, so nothing of it is cut short.
    const double tope = std::min(lugar.encabezado.value_or(lugar.centro), lugar.centro) - altoPanel;
    const double fondo = lugar.centro + altoPanel;
    return fondo >= arriba && tope <= abajo;
}

}  // namespace turnos
