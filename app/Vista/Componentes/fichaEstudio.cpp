/*
 * Describes the study card as a constant layout record and leaves the drawing and the returned y
 * to detalle::tarjetaPerfil.
 */
#include "Vista/Componentes/fichaEstudio.h"

#include "Vista/Componentes/tarjetaPerfil.h"

namespace componente {

double fichaEstudio(const motor::Json& columnas, double x, double y, double width, motor::Object parent, int i) {
    // Built on the first call and shared by all later cards, so nothing that depends on the row
    // may go in here.
    static const detalle::DisenoTarjeta diseno{
        .linea1 = {"NIVEL_ACADEMICO", 7, "B", 0.4},
        .linea2 = {"INSTITUCION", 1, "L", 0.7},
        .linea3 = {"CIUDAD", 1, "L", 0.7},
        .yLinea2 = 0,
        .linea3DesdeAbajo = true,
        .anchoFecha = 0.8,
        .tipoValidado = 2,
        .validadoDesdeDerecha = 2,
        .insigniaDesdePalabra = 0.25,
        .columnaDescripcion = "DESCRIPCION_ESTUDIO",
        .resultadoConDescripcion = 0.01,
        .resultadoSinDescripcion = 0.005,
    };
    return detalle::tarjetaPerfil(diseno, columnas, x, y, width, parent, i);
}

}  // namespace componente
