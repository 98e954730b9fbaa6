// The text factory's samples: one line per size code, colour name and font code, and one per
// fixed-style function, each showing its own name.
#include <optional>
#include <string>

#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit_secciones.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace galeria_toolkit::secciones {
namespace {

using motor::Object;
using txt::Nombre;
using txt::Opcional;

// Places a text with its top edge on the cursor and moves the cursor under it.
void apilar(Hoja& h, Object t, double hueco = 0.12) {
    // A text's y is its centre, so half the height is added to bring the top edge onto the cursor:
    // with h.y at 100 and a height of 40 the text goes to y = 120 and spans 100 to 140. Any y
    // given when the text was created is overwritten here.
    t.setY(h.y + t.height() / 2);
    h.y += t.height() + hueco * fontsize;
}

// Guides at the samples' left and right edges, so the alignment of each text can be seen.
void guias(const Hoja& h, double arriba, double abajo) {
    for (double x : {h.izquierda, h.derecha}) {
        Object l = motor::display::newLine(h.contenido, x, arriba, x, abajo);
        l.setStroke(motor::Color::rgb255(43, 165, 151, 0.35));
        l.setStrokeWidth(1);
    }
}

}  // namespace

void textosPorCodigo(Hoja& h) {
    hoja_galeria::seccion(h, "txt.texto: códigos de tamaño");
    // factor is only printed in the label; the size itself comes from txt::texto through the code.
    // If a size changes there, the label here has to be changed by hand.
    const struct {
        Opcional codigo;
        const char* factor;
    } codigos[] = {{std::nullopt, "0.10"}, {1, "0.40"}, {2, "0.43"},  {3, "0.36"},  {4, "0.80"},
                   {5, "0.30"},           {6, "0.60"}, {7, "0.50"},  {8, "0.53"},  {9, "0.46"},
                   {10, "0.48"},          {11, "0.28"}, {12, "0.70"}, {16, "0.48"}, {30, "30 unidades"}};
    for (const auto& c : codigos) {
        const std::string nombre = c.codigo ? "código " + textoNumero(*c.codigo) : std::string("sin código");
        // The 0 passed as y is provisional: apilar sets the real one once the text exists and its
        // height can be read.
        apilar(h, txt::texto(nombre + " · " + c.factor, h.izquierda, 0, h.derecha - h.izquierda, std::nullopt,
                             "left", c.codigo, "R", std::nullopt, h.contenido));
    }
}

void textosPorColor(Hoja& h) {
    hoja_galeria::seccion(h, "txt.texto: colores");
    // Entries run down the left column first and then down the right one, so the position in this
    // table decides the cell. The entries marked sobreOscuro are kept together at the end so that
    // their dark cells touch and form one strip.
    const struct {
        Nombre color;
        const char* rotulo;
        bool sobreOscuro;
    } colores[] = {{std::nullopt, "sin color", false}, {"grisOscuro", "grisOscuro", false},
                   {"grisClaro", "grisClaro", false},  {"gris", "gris", false},
                   {"verde", "verde", false},          {"amarillo", "amarillo", false},
                   {"007AFF", "007AFF", false},        {"ED5A34", "ED5A34", false},
                   {"naranja", "naranja", false},      {"blanco", "blanco", true},
                   {"white", "white (otro)", true}, {"rosado", "rosado (otro)", true}};
    const double columna = (h.derecha - h.izquierda) / 2;
    const double paso = 0.65 * fontsize;
    // Rounds up, so that an odd entry out lands in the left column: 12 entries give 13 / 2 = 6
    // rows, and 13 would give 7.
    const int filas = (static_cast<int>(std::size(colores)) + 1) / 2;
    // The white ones go on a dark strip: the last rows of the right column.
    for (int i = 0; i < static_cast<int>(std::size(colores)); ++i) {
        const auto& c = colores[i];
        const double x = h.izquierda + (i < filas ? 0 : columna);
        // The cell is worked out from a cursor that stays still during the loop. With 6 rows,
        // entry 9 falls in the right column at row 9 % 6 = 3, and its centre is 3.5 steps below
        // h.y.
        const double y = h.y + ((i % filas) + 0.5) * paso;
        // The backing has to be drawn before the text, or it would cover it. It fills the whole
        // cell, leaving no gap between neighbouring dark rows.
        if (c.sobreOscuro) {
            Object fondo = motor::display::newRect(h.contenido, x + columna / 2, y, columna, paso);
            fondo.setFill(motor::Color::rgb255(82, 82, 84));
        }
        // The text starts 0.15 layout units inside the cell and its box is 0.3 narrower, which
        // leaves the same margin on both sides.
        txt::texto(c.rotulo, x + 0.15 * fontsize, y, columna - 0.3 * fontsize, std::nullopt, "left", 2, "M", c.color,
                   h.contenido);
    }
    // The cursor moves once for the whole grid, past the taller left column, plus a small gap.
    h.y += filas * paso + 0.2 * fontsize;
}

void textosPorFuente(Hoja& h) {
    hoja_galeria::seccion(h, "txt.texto: fuentes");
    const struct {
        Nombre codigo;
        const char* rotulo;
    } fuentes[] = {{"R", "R · Ubuntu-R, regular"},
                   {"M", "M · Ubuntu-M, media"},
                   {"B", "B · Ubuntu-B, negrita"},
                   {"L", "L · Ubuntu-L, ligera"},
                   {std::nullopt, "sin código · fuente del sistema"}};
    // Size code and colour are the same for each line, so the font is the only thing that differs
    // between them.
    for (const auto& f : fuentes)
        apilar(h, txt::texto(f.rotulo, h.izquierda, 0, h.derecha - h.izquierda, std::nullopt, "left", 1, f.codigo,
                             "grisOscuro", h.contenido));
}

// Only the first and last samples are stacked by their measured height; the ones between sit in
// rows of a fixed 0.62 layout units for a text size of 0.4. Each call passes either the middle of
// the row or a point 0.1 units below its top, depending on how that function places its text.
void textosDeEstiloFijo(Hoja& h) {
    hoja_galeria::seccion(h, "Textos de estilo fijo");
    const double t = 0.4 * fontsize;
    const double ancho = h.derecha - h.izquierda;
    const std::string r = propiedades::fuente_r;
    const std::string l = propiedades::fuente_l;
    // Kept because the guides are drawn at the end and have to reach back up to the first sample.
    const double inicio = h.y;
    Object c = h.contenido;
    const double paso = 0.62 * fontsize;
    // Both lambdas hold h by reference, so this reads the cursor at the moment of the call. It
    // must run before siguiente, or the text would land one row too low.
    auto centroDeFila = [&] { return h.y + paso / 2; };
    auto siguiente = [&] { h.y += paso; };

    // Placed by their top edge.
    apilar(h, txt::textoCentrado("textoCentrado", h.centro, h.y, t, c, "", r, ancho), 0.2);
    txt::textoCentrado2("textoCentrado2", h.centro, centroDeFila(), t, c, "", r, ancho);
    siguiente();
    // The strip goes in before its white text so that it lies behind it. fondoOscuro takes a const
    // sheet and leaves the cursor alone, so siguiente is still needed afterwards.
    fondoOscuro(h, h.y, paso);
    txt::textoCentradoBlanco("textoCentradoBlanco", h.centro, centroDeFila(), t, c, "", r);
    siguiente();
    txt::textoCentradoAzul("textoCentradoAzul", h.centro, centroDeFila(), t, c, "", r, ancho);
    siguiente();
    txt::textoAliIzquierda("textoAliIzquierda", h.izquierda, h.y + 0.1 * fontsize, t, c, "", r);
    siguiente();
    txt::textoAliIzquierda2("textoAliIzquierda2", h.izquierda, centroDeFila(), t, c, "", r);
    siguiente();
    txt::textoAliIzquierdaGenerico("textoAliIzquierdaGenerico", h.izquierda, h.y + 0.1 * fontsize, t, c, "", r);
    siguiente();
    fondoOscuro(h, h.y, paso);
    // Here 0 stands where the neighbouring calls pass the size, and t goes in as the last argument
    // instead. textoAliDerechaBlanco below is called the same way.
    txt::textoAliIzquierdaBlanco("textoAliIzquierdaBlanco", h.izquierda, h.y + 0.1 * fontsize, 0, c, "", r, t);
    siguiente();
    txt::textoAliDerecha("textoAliDerecha", h.derecha, h.y + 0.1 * fontsize, t, c, "", r);
    siguiente();
    txt::textoAliDerecha2("textoAliDerecha2", h.derecha, centroDeFila(), t, c, "", r);
    siguiente();
    txt::textoAliDerechaVerde("textoAliDerechaVerde", h.derecha, centroDeFila(), t, c, "", r);
    siguiente();
    fondoOscuro(h, h.y, paso);
    txt::textoAliDerechaBlanco("textoAliDerechaBlanco", h.derecha, h.y + 0.1 * fontsize, 0, c, "", r, t);
    siguiente();
    // These two share a row, one at the left edge and the other at the right, hence a single
    // siguiente after both.
    txt::textoHistorial("textoHistorial", h.izquierda, h.y + 0.1 * fontsize, t, c, "", r);
    txt::textoHistorialR("textoHistorialR", h.derecha, h.y + 0.1 * fontsize, t, c, "", r);
    siguiente();
    fondoOscuro(h, h.y, paso);
    // This function and the two after it take their arguments in another order: font, size and
    // width come first, and the position follows the alignment.
    txt::textoOnboarding("textoOnboarding", l, t, ancho, 0, "center", h.centro, centroDeFila(), c);
    siguiente();
    txt::textoOnboardingNegro("textoOnboardingNegro", l, t, ancho, 0, "center", h.centro, centroDeFila(), c);
    siguiente();
    txt::textoGenerico("textoGenerico", r, t, ancho, 0, "center", h.centro, centroDeFila(), c);
    siguiente();
    // A long text: wraps, passes 50 units and is drawn once more at 0.9 of its size.
    apilar(h,
           txt::textoCentrado("textoCentrado con un texto largo que no cabe en una línea y se reduce una vez", h.centro,
                              h.y, 0.65 * fontsize, c, "", r, ancho),
           0.2);
    // Drawn last because the lower end of the guides is known only once the cursor has passed
    // every sample.
    guias(h, inicio, h.y);
}

}  // namespace galeria_toolkit::secciones
