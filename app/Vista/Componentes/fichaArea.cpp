/*
 * Lays out an area card from top to bottom, taking most positions from the measured size of the
 * element above. A null area gives a card with the dropdow chooser, filled from the available
 * areas; otherwise the card shows area and role in two fixed panels and adds a link to the skills.
 * Both forms use lineaRoles, which fits a coloured word into a gap left in its sentence. The
 * card's own height is not adjusted to its contents, so the caller must pass one that fits.
 */
#include "Vista/Componentes/fichaArea.h"

#include "Pantallas/Persona/fichaHabilidades.h"
#include "Vista/Componentes/dropdow.h"
#include "Vista/Componentes/unidad.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "filesqlite/filesqlite.h"
#include "motor/device/system.h"
#include "motor/scene/display.h"
#include "motor/settings/settings.h"
#include "propiedades.h"

namespace componente {
namespace {

using motor::Color;
using motor::Object;

// Corner radius and outline scale with the width: a card 300 wide gets a radius of 6 and an
// outline of 1.5.
Object tarjeta(Object g, double x, double y, double ancho, double alto, Color contorno) {
    Object r = motor::display::newRoundedRect(g, x, y, ancho, alto, 0.02 * ancho);
    r.setFill(Color{1, 1, 1, 1});
    r.setStroke(contorno);
    r.setStrokeWidth(0.005 * ancho);
    return r;
}

Object titulo(const std::string& t, double izquierda, double y, Object g) {
    return txt::texto(t, izquierda, y, std::nullopt, std::nullopt, "left", 2, "M", "grisOscuro", g);
}

// A panel like the chooser's boxes, showing a text.
void caja(const std::string& t, double y, double ancho, Object g) {
    // The panel is centred on propiedades::centerX and not on the card's x. Its height of 0.8 f is
    // relied on by fichaArea, which subtracts half of it to find the top edge.
    const double f = unidad();
    Object p = panel::PanelRedondeado(propiedades::centerX, y, ancho, 0.8 * f, 4 * f, g);
    p.setStrokeWidth(0.005 * ancho);
    txt::texto(t, propiedades::centerX - ancho / 2 + 0.5 * f, y, 0.9 * ancho, std::nullopt, "left", 3, "L",
               "grisOscuro", g);
}

// The grey line to the roles page with the green "aquí" in its gap; a tap along it opens the page.
void lineaRoles(const std::string& linea, double y, Object g, const std::string& id) {
    // These must be the opening words of linea, character for character, because their width marks
    // where the gap begins.
    const std::string antes = "¿No conoces los roles? Haz clic";
    // Texts fitted to themselves (width 0), so their widths place the word.
    Object texto = txt::texto(linea, propiedades::centerX, y, 0.0, std::nullopt, "center", 5, "L", "grisClaro", g);
    // The gap is where the blanks after "clic" are: the word sits in its middle.
    Object medida = txt::texto(antes, 0, y, 0.0, std::nullopt, "left", 5, "L", "grisClaro", g);
    const double finAntes = medida.width();
    // The same text object is measured again with the blanks included, which gives the gap's end
    // in the same font. If the closing words were not found, substr would return the whole line
    // and the word would land too far right.
    medida.setText(linea.substr(0, linea.find("para verlos")));
    const double finHueco = medida.width();
    medida.remove();
    const double izquierda = texto.x() - texto.width() / 2;
    Object aqui = txt::texto("aquí", propiedades::centerX, y, 0.0, std::nullopt, "center", 5, "L", "verde", g);
    aqui.setX(izquierda + (finAntes + finHueco) / 2);
    // The address is built inside the handler, so the setting is read at the tap and not when the
    // card is drawn.
    button::botonInvisible(button::alSoltar([] { motor::device::openURL(paginaRoles()); }, g), texto.x(), y,
                           texto.width() / 2, aqui.height(), g, id);
}

}  // namespace

// The path brings its own slash, so a setting that ends in one would give two.
std::string paginaRoles() { return motor::settings::get("web.site") + "/obrixers"; }

double fichaArea(const fichaAreas::AreaDesempeno* area, const std::string& rol, double x, double y, double width,
                 double height, Object parent, int indice, input::Ignorado, input::Ignorado, Object cerrar) {
    const double f = unidad();
    Object g = input::destino(parent);
    const double arriba = y - height / 2;
    const double izquierda = x - width / 2;
    // Depends only on the card's place and size: y 200, height 100 and f 20 give 200 + 50 + 52 =
    // 302.
    const double siguiente = y + height / 2 + 2.6 * f;
    const std::string sufijo = area ? std::to_string(indice) : std::string("nueva");
    // Green for an area the worker holds, dark grey for the new-area card.
    const bool tenida = area && area->I_ESTADO;
    Object marco = tarjeta(g, x, y, width, height, tenida ? Color::rgb255(43, 165, 51) : Color::rgb255(82, 82, 84));
    marco.setId("area_" + sufijo);
    Object cabeza = titulo("Área de desempeño", izquierda + 0.5 * f, arriba + 0.7 * f, g);
    const double anchoCaja = 0.88 * width;
    const double yCaja = cabeza.y() + cabeza.height() / 2 + 0.5 * f;

    // rol, indice and cerrar play no part on this path. The roles line hangs from the card's
    // bottom edge here, while below it follows the role panel.
    if (!area) {
        lineaRoles("¿No conoces los roles? Haz clic           para verlos", y + height / 2 - 0.6 * f, g, "roles_nueva");
        Opciones areas;
        for (const filesqlite::Registro& r : filesqlite::Ver_AreasDisponible())
            areas.push_back({r["DESCRIPCION_AREA"], motor::Value(r["CODIGO_AREA"])});
        // The chooser gets parent and not g because it resolves its own target group from it.
        dropdow(areas, propiedades::centerX, yCaja, anchoCaja, 0.8 * f, "Seleccione uno", "codigoArea", "codigoRolArea",
                parent);
        return siguiente;
    }

    caja(area->C_DESCRIPCION, yCaja, anchoCaja, g);
    // 0.4 f is half the height caja gives its panel, so this is the panel's top edge; the two must
    // change together.
    const double arribaCaja = yCaja - 0.4 * f;
    Object sub = titulo("Rol correspondiente", izquierda + 0.5 * f, arribaCaja + 1.3 * f, g);
    const double yRol = sub.y() + sub.height() / 2 + 0.5 * f;
    caja(rol, yRol, anchoCaja, g);
    const double arribaRol = yRol - 0.4 * f;
    lineaRoles("¿No conoces los roles? Haz clic          para verlos", arribaRol + 1.3 * f, g, "roles_" + sufijo);

    const double yAgregar = arribaRol + 1.8 * f;
    Object mas = icono::icono_agregar_verde(izquierda + 0.8 * f, yAgregar, 0.5 * f, g);
    const double inicioTexto = mas.x() - mas.width() / 2 + 0.8 * f;
    Object enlace = txt::texto("Agregar habilidades", inicioTexto, yAgregar, 0.0, std::nullopt, "left", 5, "L", "verde", g);
    // The link is placed by its centre, so its left edge reaches inicioTexto only once its
    // measured width is known.
    enlace.setX(inicioTexto + enlace.width() / 2);
    const double finLinea = inicioTexto + enlace.width();
    // The code is copied because the handler runs later, when the object behind area may no longer
    // exist.
    const std::string codigo = area->I_CODIGO;
    // The hit area spans the plus sign and the text, given as a centre and half the span. With
    // izquierda 20, f 20 and finLinea 188 it reaches from 28 to 188, so the centre is 108 and the
    // half 80.
    button::botonInvisible(button::alSoltar([codigo, cerrar] {
                               pantalla::navegar(cerrar, [codigo] { fichaHabilidades::fichaDatos(codigo); });
                           }, g),
                           (izquierda + 0.4 * f + finLinea) / 2, yAgregar, (finLinea - izquierda - 0.4 * f) / 2,
                           0.6 * f, g, "habilidades_" + sufijo);
    return siguiente;
}

}  // namespace componente
