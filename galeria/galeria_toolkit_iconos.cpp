// The icon samples in a grid, grouped by how each is sized, then the shapes and the star rows.
#include <functional>
#include <string>
#include <vector>

#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit_secciones.h"
#include "galeria/galeria_toolkit.h"
#include "limites.h"
#include "motor/scene/display.h"

namespace galeria_toolkit::secciones {
namespace {

using motor::Object;

// One sample of a grid: its caption, how to draw it centred on (x, y), and whether its picture
// is white (drawn for a coloured bar or backdrop), so it needs the green tile behind it.
struct Muestra {
    std::string nombre;
    // Held as a std::function so that plain icon functions and lambdas with extra arguments fit in
    // one list. The group is the parent to draw into.
    std::function<void(double x, double y, Object grupo)> dibujar;
    // The default lets an entry be written with just a name and a drawer; sobreVerde turns it on.
    bool blanco = false;
};

// Takes the sample by value and returns the changed copy, so it can wrap an entry right inside a
// list.
Muestra sobreVerde(Muestra m) {
    m.blanco = true;
    return m;
}

// Five cells a row across the samples' width; each cell an icon with its caption under it.
void rejilla(Hoja& h, const std::string& titulo, const std::vector<Muestra>& muestras, double altoIcono = 1.0) {
    // With an empty title no note is placed and the first row starts at the cursor, as formas
    // does.
    if (!titulo.empty()) hoja_galeria::nota(h, titulo);
    constexpr int kPorFila = 5;
    const double celda = (h.derecha - h.izquierda) / kPorFila;
    // The default gives rows of 2 units; an altoIcono of 1.5 gives 2.5.
    const double altoFila = (altoIcono + 1.0) * fontsize;  // room for a caption of three lines
    for (size_t i = 0; i < muestras.size(); ++i) {
        const int col = static_cast<int>(i % kPorFila);
        const int fila = static_cast<int>(i / kPorFila);
        // Cells fill left to right, then down. Sample 7, counting from 0, is in column 2 of row 1:
        // its centre is 2.5 cells from the left edge and, with the default height, 2 + 0.5 = 2.5
        // units below the cursor.
        const double x = h.izquierda + (col + 0.5) * celda;
        const double y = h.y + fila * altoFila + altoIcono * fontsize / 2;
        if (muestras[i].blanco) {
            // Goes in before the picture so that it lies behind it. At 0.92 of the cell's width,
            // neighbouring tiles keep a thin gap between them.
            Object fondo = motor::display::newRoundedRect(h.contenido, x, y, 0.92 * celda, altoIcono * fontsize,
                                                          0.12 * fontsize);
            fondo.setFill(motor::Color::rgb255(43, 165, 151));
        }
        muestras[i].dibujar(x, y, h.contenido);
        hoja_galeria::leyendaDebajo(h, muestras[i].nombre, x, y + altoIcono * fontsize / 2, 0.98 * celda);
    }
    // Adding kPorFila - 1 rounds the division up to whole rows: 15 samples give 19 / 5 = 3 rows
    // and 19 give 23 / 5 = 4. An empty list gives 4 / 5 = 0, so only the closing gap is added.
    h.y += ((muestras.size() + kPorFila - 1) / kPorFila) * altoFila + 0.1 * fontsize;
}

using Dibujo = Object (*)(double, double, double, Object);

// For functions whose third argument is the drawn side, here 0.8 units in an icon space of 1. The
// returned object is dropped, since the icon stays in the group it was drawn into.
Muestra cuadrado(const char* nombre, Dibujo f) {
    return {nombre, [f](double x, double y, Object g) { f(x, y, 0.8 * fontsize, g); }};
}
// Callers pass small multiples of fontsize as factors; this one keeps the pictures' own proportions.
double factor() { return 0.0075 * fontsize; }
Muestra porFactor(const char* nombre, Dibujo f) {
    return {nombre, [f](double x, double y, Object g) { f(x, y, factor(), g); }};
}
// A function returning void doesn't convert to Dibujo, so these icons need their own pointer type;
// the drawing is the same as in porFactor.
Muestra porFactorSinRetorno(const char* nombre, void (*f)(double, double, double, Object)) {
    return {nombre, [f](double x, double y, Object g) { f(x, y, factor(), g); }};
}

}  // namespace

void iconos(Hoja& h) {
    hoja_galeria::seccion(h, "Iconos");
    // Fifteen samples fill three rows exactly; each rejilla call leaves the cursor under its own
    // grid, so the next one needs no offset.
    rejilla(h, "Cuadrados: size × size",
            {cuadrado("icono_like", icono::icono_like), cuadrado("icono_dislike", icono::icono_dislike),
             cuadrado("checkon", icono::checkon), cuadrado("checkoff", icono::checkoff),
             cuadrado("IconoAgregarFoto", icono::IconoAgregarFoto), cuadrado("icono_documento", icono::icono_documento),
             cuadrado("icono_telefono", icono::icono_telefono), cuadrado("icono_email", icono::icono_email),
             sobreVerde(cuadrado("icono_agregar", icono::icono_agregar)), cuadrado("iconoAgregar", icono::iconoAgregar),
             cuadrado("icono_agregar_verde", icono::icono_agregar_verde),
             cuadrado("IconoValidado", icono::IconoValidado), cuadrado("icono_gps", icono::icono_gps),
             cuadrado("icono_grabacion", icono::icono_grabacion),
             sobreVerde(cuadrado("icono_like_transparente", icono::icono_like_transparente))});
    // Scaled pictures differ in size, so this grid asks for an icon height of 1.5 units at the end
    // of the call. Its 19 samples take four rows of 2.5, 10.1 units with the closing gap. The
    // entries written as lambdas need an extra picture name or a shifted x, which the helpers
    // can't pass.
    rejilla(h, "Por factor: el factor × su propio tamaño (0.0075 × fontsize)",
            {porFactor("icono_maletin", icono::icono_maletin),
             porFactor("icono_birrete", icono::icono_birrete),
             porFactor("icono_carnet", icono::icono_carnet),
             porFactor("icono_probeta", icono::icono_probeta),
             porFactor("icono_trofeo", icono::icono_trofeo),
             porFactor("icono_reloj", icono::icono_reloj),
             porFactorSinRetorno("icono_direccion_naranja", icono::icono_direccion_naranja),
             porFactorSinRetorno("icono_area", icono::icono_area),
             porFactor("icono_tareas", icono::icono_tareas),
             porFactor("icono_transporte", icono::icono_transporte),
             porFactor("icono_alimentacion", icono::icono_alimentacion),
             porFactor("icono_rotura", icono::icono_rotura),
             porFactor("icono_propina", icono::icono_propina),
             sobreVerde(porFactor("icono_recargar", icono::icono_recargar)),
             porFactor("BotonEmergencia", icono::BotonEmergencia),
             porFactor("circuloPositivo", icono::circuloPositivo),
             // Placed by its left edge: the cell's centre less half its drawn width.
             {"casaEnPositivo", [](double x, double y, Object g) { icono::casaEnPositivo(x - 48 * factor(), y, factor(), g); }},
             {"icono_generico btn_horarios",
              [](double x, double y, Object g) { icono::icono_generico(x, y, factor(), g, "btn_horarios"); }},
             sobreVerde({"icono_Onboarding IconoFecha",
                         [](double x, double y, Object g) { icono::icono_Onboarding(x, y, factor(), g, "IconoFecha"); }})},
            1.5);
    // Written as lambdas because the widths differ from one sample to the next and the transport
    // icons take a code between the position and the width.
    rejilla(h, "Por ancho: el ancho dado, la altura en proporción",
            {{"icono_descargar", [](double x, double y, Object g) { icono::icono_descargar(x, y, 0.8 * fontsize, g); }},
             sobreVerde({"icono_logo_obrix",
                         [](double x, double y, Object g) { icono::icono_logo_obrix(x, y, 1.5 * fontsize, g); }}),
             {"icono_habilidad_on",
              [](double x, double y, Object g) { icono::icono_habilidad_on(x, y, 0.8 * fontsize, g); }},
             {"icono_habilidad_off",
              [](double x, double y, Object g) { icono::icono_habilidad_off(x, y, 0.8 * fontsize, g); }},
             sobreVerde({"icono_transporte_on 1",
                         [](double x, double y, Object g) { icono::icono_transporte_on(x, y, "1", 0.9 * fontsize, g); }}),
             {"icono_transporte_off 1",
              [](double x, double y, Object g) { icono::icono_transporte_off(x, y, "1", 0.9 * fontsize, g); }},
             sobreVerde({"icono_transporte_on 3",
                         [](double x, double y, Object g) { icono::icono_transporte_on(x, y, "3", 0.9 * fontsize, g); }}),
             {"icono_transporte_off 3",
              [](double x, double y, Object g) { icono::icono_transporte_off(x, y, "3", 0.9 * fontsize, g); }}});
    // The functions differ in their argument order: imagenIdioma and crear_icono take their text
    // before the position, and crear_icono has no size argument at all. For icono_regresar the
    // visible left edge is subtracted, so that it cancels when the function counts from there.
    rejilla(h, "Ajustados: el lado mayor es size; tamaño fijo",
            {{"ojo", [](double x, double y, Object g) { icono::ojo(x, y, 0.7 * fontsize, g); }},
             {"imagenIdioma sin bandera",
              [](double x, double y, Object g) { icono::imagenIdioma("1", x, y, 0.8 * fontsize, g); }},
             // Its x counts from the visible left edge.
             sobreVerde({"icono_regresar",
                         [](double x, double y, Object g) { icono::icono_regresar(x - limites::left(), y, 0, g); }}),
             sobreVerde({"icono_logo", [](double x, double y, Object g) { icono::icono_logo(x, y, 0.9 * fontsize, g); }}),
             {"album_vacio", [](double x, double y, Object g) { icono::album_vacio(x, y, 0.8 * fontsize, g); }},
             {"crear_icono icono_cambiar", [](double x, double y, Object g) { icono::crear_icono("icono_cambiar", x, y, g); }},
             {"icono_Flecha_siguiente",
              [](double x, double y, Object g) { icono::icono_Flecha_siguiente(x, y, 0, g); }}});
}

void formas(Hoja& h) {
    hoja_galeria::seccion(h, "Formas y líneas");
    // The list starts with the shapes that need their own arguments and grows below, so that
    // everything goes through a single grid and the captions line up.
    std::vector<Muestra> muestras = {
        {"iconoCuadradoRedondeado",
         [](double x, double y, Object g) { icono::iconoCuadradoRedondeado(x, y, 0.9 * fontsize, 0.15 * fontsize, g); }},
        {"iconoCirculoGris", [](double x, double y, Object g) { icono::iconoCirculoGris(x, y, 0.45 * fontsize, g); }},
        {"CheckOff", [](double x, double y, Object g) { icono::CheckOff(x, y, 0.7 * fontsize, g); }},
        {"rectangleCode",
         [](double x, double y, Object g) { icono::rectangleCode(x, y, 0, g, 0.9 * fontsize); }},
        {"rectangleBorderWhite", [](double x, double y, Object g) {
             // Draws its own backdrop instead of using the green tile: 1.6 by 1.1 units around an
             // outline of 1.3 by 0.8 leaves 0.15 on every side.
             Object fondo = motor::display::newRect(g, x, y, 1.6 * fontsize, 1.1 * fontsize);
             fondo.setFill(motor::Color::rgb255(43, 165, 151));
             icono::rectangleBorderWhite(x, y, 1.3 * fontsize, 0.8 * fontsize, g, 2);
         }}};
    for (const char* color : {"rojoClaro", "rojo", "verdeClaro", "verde", "E9AE34", "E6E6E6", "otro"})
        muestras.push_back({std::string("BottonCircle ") + color, [color](double x, double y, Object g) {
                                // color is captured by value because the drawer runs after the
                                // loop has ended; the pointer stays good since it points to a
                                // string literal.
                                icono::BottonCircle(x, y, 0.8 * fontsize, 0.8 * fontsize, 0.4 * fontsize, g, color);
                            }});
    // Lines take two end points, not a centre: 0.7 units to each side of x makes a line of 1.4
    // centred in the cell.
    muestras.push_back({"linea", [](double x, double y, Object g) {
                            icono::linea(x - 0.7 * fontsize, y, x + 0.7 * fontsize, y, g);
                        }});
    muestras.push_back({"lineaColor 3F3F3F", [](double x, double y, Object g) {
                            icono::lineaColor(x - 0.7 * fontsize, y, x + 0.7 * fontsize, y, g, "3F3F3F");
                        }});
    muestras.push_back({"lineaColor otro", [](double x, double y, Object g) {
                            icono::lineaColor(x - 0.7 * fontsize, y, x + 0.7 * fontsize, y, g, "otro");
                        }});
    // Five shapes, seven circles and three lines make 15 samples, so three full rows and 6.1
    // units.
    rejilla(h, "", muestras);

    // The card background with its shadow, drawn shadow first as the cards do.
    const double ancho = h.derecha - h.izquierda - 0.4 * fontsize;
    // A panel of 1.4 units centred here covers 0.1 to 1.5 of the 2 units reserved for it.
    double y = h.y + 0.8 * fontsize;
    icono::sombra(h.centro, y, ancho, 1.4 * fontsize, h.contenido);
    // Must get the same centre and size as the shadow call, or the shadow no longer matches the
    // card's edges.
    icono::panelBlanco(h.centro, y, ancho, 1.4 * fontsize, h.contenido);
    txt::texto("sombra + panelBlanco", h.centro, y, std::nullopt, std::nullopt, "center", 5, "R", "gris",
               h.contenido);
    h.y += 2 * fontsize;
    // The shift-list row highlight with its green label.
    y = h.y + 0.9 * fontsize;
    // Its 1.6 units around a centre 0.9 below the cursor cover 0.1 to 1.7 of the 2 units that
    // follow.
    icono::iconoCuadradoVerde(h.centro, y, ancho, 1.6 * fontsize, h.contenido, "Prolongación");
    txt::texto("iconoCuadradoVerde", h.izquierda + 0.4 * fontsize, y + 0.3 * fontsize, std::nullopt, std::nullopt,
               "left", 5, "R", "gris", h.contenido);
    h.y += 2 * fontsize;
}

void estrellas(Hoja& h) {
    hoja_galeria::seccion(h, "Estrellas");
    const double lado = 0.6 * fontsize;
    // The star rows are centred to the right of the middle to leave the left side to the captions,
    // which may take 3 units.
    const double x = h.centro + 1.5 * fontsize;
    // None, a half and all of the stars: 2.5 is the value that shows how a fractional rating is
    // drawn.
    for (double calificacion : {0.0, 2.5, 5.0}) {
        const double y = h.y + lado / 2;
        icono::estrellasCentradas(x, y, calificacion, lado, h.contenido);
        // Comparing doubles with == is exact here, since the values come straight from the
        // literals in the loop. Spelling out the text avoids the trailing zeros std::to_string
        // would give, such as 2.500000.
        txt::texto("calificación " + std::string(calificacion == 2.5 ? "2.5" : calificacion == 0 ? "0" : "5"),
                   h.izquierda, y, 3 * fontsize, std::nullopt, "left", 5, "R", "grisOscuro", h.contenido);
        h.y += lado + 0.25 * fontsize;
    }
    const double grande = 0.8 * fontsize;
    const double y = h.y + grande / 2 + 0.1 * fontsize;
    // Starts at 5. The variable's name comes from the shared constant, which the note below prints
    // too, so the text can't drift from what is written.
    icono::estrellasCentradasSeleccionables(x, y, 5, grande, h.contenido, "galeria", kVariableEstrellas);
    txt::texto("seleccionable", h.izquierda, y, 3 * fontsize, std::nullopt, "left", 5, "R", "grisOscuro",
               h.contenido);
    h.y += grande + 0.3 * fontsize;
    hoja_galeria::nota(h, "Un toque en una estrella escribe de 1 a 5 en la variable " + kVariableEstrellas + ".");
}

}  // namespace galeria_toolkit::secciones
