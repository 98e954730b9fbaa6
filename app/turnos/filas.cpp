#include "turnos/filas.h"

namespace turnos {

std::vector<LugarFila> colocarFilas(const std::vector<std::string>& fechas, double inicio, double altoEncabezado,
                                    double f) {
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

}  // namespace turnos
