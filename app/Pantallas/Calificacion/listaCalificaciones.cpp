/*
 * Draws a title bar with a back arrow and, below it, a scrolling column of read-only star rows
 * taken from a reply. The screen is opened first because its group is the parent of the bar and
 * arrow, and regresar needs it to build its listener. The bar's position then fixes where the
 * scroll view starts, and the rows go into that view's content.
 */
#include "Pantallas/Calificacion/listaCalificaciones.h"

#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/seccion_calificacion.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace listaCalificaciones {

void dibujar(pantalla::Pantalla& listado, const motor::Json& respuesta,
             const std::function<motor::TouchListener(motor::Object)>& regresar) {
    motor::Object g = listado.abrir();
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra("Detalle de calificación", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    // The drawn arrow takes no listener here; this invisible area over it, 5 by 2.3 fontsize,
    // receives the touch.
    button::botonInvisible(regresar(g), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");
    // The list starts at the bar's lower edge, wherever the bar stands (below a status bar, or
    // down with a cropped top).
    const double bajoBarra = barra.y() + barra.height() / 2;
    auto vista = M::scrollView(bajoBarra, 0, 768, limites::bottom() - bajoBarra, listado.id() + "_scroll");
    g.insert(vista.object());
    PeticionServidor::Columnas filas(respuesta, {"DESCRIPCION_CALIFICACION", "CALIFICACION"});
    double y = 1.7 * f;
    // Rows are placed inside the scroll content at 1.7, 4.7, 7.7 fontsize and so on; a reply
    // without rows leaves the bar and an empty view.
    for (PeticionServidor::Fila fila : filas) {
        componente::seccion_calificacion(fila.texto("DESCRIPCION_CALIFICACION"), propiedades::centerX, y,
                                         motor::screen::safeWidth(), vista.content(),
                                         "detalle_calificacion_" + std::to_string(fila.indice()), "",
                                         fila.numero("CALIFICACION"));
        y += 3 * f;
    }
}

}  // namespace listaCalificaciones
