/*
 * Supplies the layout of the work experience card and passes it with the row to
 * detalle::tarjetaPerfil.
 */
#include "Vista/Componentes/fichaExperiencia.h"

#include "Vista/Componentes/tarjetaPerfil.h"

namespace componente {

double fichaExperiencia(const motor::Json& columnas, double x, double y, double width, motor::Object parent, int i) {
    // Fields not named here keep the defaults of DisenoTarjeta, so changing those defaults changes
    // this card.
    static const detalle::DisenoTarjeta diseno{
        .linea1 = {"CARGO", 7, "B", 0.61},
        .linea2 = {"EMPRESA", 1, "L", 0.61},
        .linea3 = {"CIUDAD_EXPERIENCIA", 1, "L", 0.61},
        .columnaDescripcion = "DESCRIPCION_EXPERIENCIA",
    };
    return detalle::tarjetaPerfil(diseno, columnas, x, y, width, parent, i);
}

}  // namespace componente
