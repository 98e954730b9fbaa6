#pragma once
// Where the rows of the shift list stand: rows follow one another in the reply's order, and a row
// whose date differs from the row before it opens with a date header and a separator.
#include <optional>
#include <string>
#include <vector>

namespace turnos {

struct LugarFila {
    std::optional<double> encabezado;  // the date header's centre, when the row opens a date
    std::optional<double> separador;   // the separator's height, with the header
    double centro = 0;                 // the panel's centre
};

// fechas: FECHA_NECESIDAD of each row, as received (compared as texts). inicio: the point 2
// fontsize below the reminder's bottom edge. altoEncabezado: the header text's height.
std::vector<LugarFila> colocarFilas(const std::vector<std::string>& fechas, double inicio, double altoEncabezado,
                                    double fontsize);

// Whether a row comes, even in part, between the content heights `arriba` and `abajo`: the row
// reaches a panel's height (altoPanel) above its date header, or above its centre when it has no
// header, and as far below its centre.
bool filaEnVentana(const LugarFila& lugar, double arriba, double abajo, double altoPanel);

}  // namespace turnos
