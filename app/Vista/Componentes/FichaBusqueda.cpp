/*
 * Draws one offer as a card in a scroll view's content and returns where the next card can start.
 * The background panel comes first because its height places everything else, as fractions from
 * the top edge or the middle.
 */
#include "Vista/Componentes/FichaBusqueda.h"

#include "PeticionServidor/lectura.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "motor/scene/display.h"
#include "ofertas.h"

namespace componente {

double FichaBusqueda(const motor::Json& ofertas, double x, double y, double width, motor::widgets::ScrollView vista,
                     std::size_t i) {
    const double f = fontsize;
    motor::Object c = vista.content();
    motor::Object g = motor::display::newGroup(c);
    motor::Object fondo = panel::PanelInformacion(x, y, width, g);
    const double alto = fondo.height();
    const double medio = y + alto / 2;
    // No columns are named, so this Columnas reports no rows, but operator[] does not check i
    // against size. Cells are looked up one by one, and an absent one is drawn as "".
    const PeticionServidor::Fila fila = PeticionServidor::Columnas(ofertas, {})[i];

    const double xAvatar = x - 0.34 * width;
    button::BotonGenerico avatar = button::BtnGenerico(xAvatar, medio - 0.1 * alto, 0.5 * alto / 264, g, "avatar_Restaurante", "", {});
    icono::estrellasCentradas(xAvatar, medio + 0.3 * alto, fila.texto("CALIFICACION_NEGOCIO"), 0.3 * f, g);
    // With x = 300 and width = 600 the avatar is centred at 96, the text runs from 204 to 504 and
    // the arrow sits at 540.
    const double izquierda = x - 0.16 * width;
    const double ancho = 0.5 * width;
    // desde is a fraction of the card's height below its top edge; tam is a multiple of fontsize.
    auto linea = [&](const std::string& t, double desde, const std::string& fuente, double tam) {
        return txt::textoAliIzquierda(t, izquierda, y + desde * alto, tam * f, g, "", fuente, ancho);
    };
    linea(fila.texto("NOMBRE_AREA"), 0.14, "Ubuntu-M", 0.5);
    linea(fila.texto("TIPO_NEGOCIO"), 0.34, "Ubuntu-R", 0.42);
    linea(fila.texto("FECHA_EVENTO") + " " + fila.texto("HORA_INICIO") + " " + fila.texto("HORA_FINAL"), 0.52, "Ubuntu-L", 0.4);
    linea("Valor por hora: $" + comma_value(fila.texto("VALOR_HORA")), 0.7, "Ubuntu-M", 0.42);
    icono::crear_icono("icono_cambiar", x + 0.4 * width, medio, g);
    button::botonInvisible(ofertas::InformacionPostulacion(ofertas, c), x, medio, width / 2, alto, g, std::to_string(i));
    return y + alto;
}

}  // namespace componente
