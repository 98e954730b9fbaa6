/*
 * Builds the scrolling sheet that gallery samples are drawn on, along with the small placing steps
 * they share. abrir makes the frame and returns a Hoja whose cursor y the later steps work from:
 * seccion, nota and bajar push it down, while the captions take a const sheet and leave it where
 * it is. terminar has to come last, because it turns the final cursor into the scroll height.
 * alSoltar makes listeners that share a touch between a control and the sheet's scroll view.
 */
#include "galeria/hoja_galeria.h"

#include <optional>

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "propiedades.h"

namespace hoja_galeria {

Hoja abrir(const std::string& titulo, const std::string& idVista) {
    Hoja h;
    h.grupo = motor::display::newGroup();
    // Whatever lies under the gallery takes no touches while it shows.
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 2 * propiedades::width(),
                           propiedades::height(), h.grupo, "");
    motor::Object bar = M::fondoyBarra(titulo, h.grupo);
    // The bar's y is its centre, so this is its lower edge; a bar at y = 60 with a height of 80
    // gives 100. The view takes the rest of the height down to limites::bottom().
    const double top = bar.y() + bar.height() / 2;
    h.vista = M::scrollView(top, 0, 768, limites::bottom() - top, idVista);
    h.grupo.insert(h.vista.object());
    h.contenido = h.vista.content();
    h.izquierda = limites::left() + 0.5 * fontsize;
    h.derecha = limites::right() - 0.5 * fontsize;
    h.centro = propiedades::centerX;
    // Counted from the top of the content, not of the screen, so the bar's height plays no part in
    // it.
    h.y = 0.6 * fontsize;
    return h;
}

void seccion(Hoja& h, const std::string& titulo) {
    h.y += 0.4 * fontsize;
    motor::Object t = txt::texto(titulo, h.izquierda, 0, h.derecha - h.izquierda, std::nullopt, "left", 10, "M",
                                 "verde", h.contenido);
    t.setY(h.y + t.height() / 2);
    h.y += t.height() + 0.12 * fontsize;
    motor::Object l = icono::linea(h.izquierda, h.y, h.derecha, h.y, h.contenido);
    l.setStrokeWidth(1);
    h.y += 0.45 * fontsize;
}

motor::Object leyenda(const Hoja& h, const std::string& texto, double x, double y, std::optional<double> ancho) {
    return txt::texto(partible(texto), x, y, ancho.value_or(2.2 * fontsize), std::nullopt, "center", 11, "R", "gris",
                      h.contenido);
}

motor::Object leyendaDebajo(const Hoja& h, const std::string& texto, double x, double borde,
                            std::optional<double> ancho) {
    // Created at y = 0 because the height is known only after wrapping. With borde 200, fontsize
    // 40 and a height of 30, the centre goes to 200 + 4 + 15 = 219 and the top to 204.
    motor::Object t = leyenda(h, texto, x, 0, ancho);
    t.setY(borde + 0.1 * fontsize + t.height() / 2);
    return t;
}

std::string partible(const std::string& texto) {
    static const std::string kCorte = "\xE2\x80\x8B";  // U+200B, zero width space
    std::string s;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        // Only ASCII letters count. The bytes of accented UTF-8 letters fall outside both ranges,
        // so a break never splits one. "textoAliDerecha" may wrap as texto, Ali, Derecha; a run of
        // capitals stays whole.
        const bool mayusculaTrasMinuscula = i > 0 && c >= 'A' && c <= 'Z' && texto[i - 1] >= 'a' && texto[i - 1] <= 'z';
        if (mayusculaTrasMinuscula) s += kCorte;
        s += c;
        if (c == '_') s += kCorte;
    }
    return s;
}

motor::Object nota(Hoja& h, const std::string& texto) {
    motor::Object t = txt::texto(texto, h.izquierda, 0, h.derecha - h.izquierda, std::nullopt, "left", 5, "R",
                                 "grisClaro", h.contenido);
    t.setY(h.y + t.height() / 2);
    h.y += t.height() + 0.25 * fontsize;
    return t;
}

void bajar(Hoja& h, double unidades) { h.y += unidades * fontsize; }

void terminar(Hoja& h) {
    // A margin under the last sample keeps it clear of the screen's lower edge.
    h.y += 1.5 * fontsize;
    h.vista.setScrollHeight(h.y);
}

motor::TouchListener alSoltar(const Hoja& h, std::function<void(const std::string& id)> accion) {
    // Captured by value, so the listener does not depend on the Hoja outliving it.
    motor::widgets::ScrollView vista = h.vista;
    return [vista, accion = std::move(accion)](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved) vista.takeFocusIfDragged(e, button::umbralArrastre);
        if (e.phase == motor::Phase::Ended) accion(e.target().id());
        return true;
    };
}

}  // namespace hoja_galeria
