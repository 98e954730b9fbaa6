// The button samples: the coloured text buttons, the picture buttons, the tab images in both
// states and the field frames, each telling its status line when it is released.
#include <string>

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit_secciones.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace galeria_toolkit::secciones {
namespace {

using motor::Object;

// A listener that writes the touch area's id into the status line on release.
button::Listener anota(const Hoja& h, Object linea) {
    // The listener runs on a later release, after the builder has returned, so it keeps its own
    // copy of linea instead of a reference to the caller's local. It is mutable so that setText
    // can be called on that captured copy.
    return hoja_galeria::alSoltar(h, [linea](const std::string& id) mutable { linea.setText("Tocado: " + id); });
}

// A grey caption at the left edge, on the sample's line.
void rotulo(const Hoja& h, const std::string& texto, double y) {
    txt::texto(texto, h.izquierda, y, 3.5 * fontsize, std::nullopt, "left", 11, "R", "gris", h.contenido);
}

}  // namespace

// Walks a local y down the column and writes h.y back only at the end. In units of fontsize from
// the starting cursor, the first three buttons sit at 0.6, 2.2 and 3.8, the BtnTexto ones at 5.4,
// 7.0 and 8.6, and the long label at 10.5; the cursor ends at 11.7.
void botonesDeTexto(Hoja& h) {
    hoja_galeria::seccion(h, "Botones de texto");
    Object linea = lineaDeEstado(h, "Tocado: ninguno");
    const double ancho = 5 * fontsize;
    // The button is placed by its centre: half its width plus a 0.2 margin in from the right edge.
    // Its left edge is then 5.2 units from the right and the caption takes 3.5 from the left, so
    // the samples' width must be at least 8.7 units or the two meet.
    const double x = h.derecha - ancho / 2 - 0.2 * fontsize;
    const double paso = 1.6 * fontsize;
    // Read after the title and the status line are placed, so any height they take from the cursor
    // is already counted.
    double y = h.y + 0.6 * fontsize;
    Object c = h.contenido;
    rotulo(h, "BtnVerdeTexto", y);
    button::BtnVerdeTexto(x, y, c, "BtnVerdeTexto", anota(h, linea), "Aceptar", ancho);
    y += paso;
    rotulo(h, "BtnRojoTexto", y);
    button::BtnRojoTexto(x, y, c, "BtnRojoTexto", anota(h, linea), "Rechazar", ancho);
    y += paso;
    rotulo(h, "BtnAmarillaTexto", y);
    button::BtnAmarillaTexto(x, y, c, "BtnAmarillaTexto", anota(h, linea), "Ya llegué", ancho);
    y += paso;
    const struct {
        const char* color;
        const char* rotulo;
    } colores[] = {{"negro", "BtnTexto negro"}, {"grisClaro", "BtnTexto grisClaro"}, {"", "BtnTexto sin color"}};
    // b.rotulo is both the caption and the button's id, so on release the status line repeats the
    // caption beside the button. The field shares its name with the function rotulo but is reached
    // only through b, so the two don't clash.
    for (const auto& b : colores) {
        rotulo(h, b.rotulo, y);
        button::BtnTexto(x, y, c, b.rotulo, anota(h, linea), "Continuar", ancho, b.color);
        y += paso;
    }
    // A label that wraps: the rectangle grows to 1.3 x the label's height.
    y += 0.3 * fontsize;
    rotulo(h, "etiqueta larga", y);
    button::BtnVerdeTexto(x, y, c, "BtnVerdeTexto largo", anota(h, linea),
                          "Confirmar la asistencia al turno de mañana", ancho);
    h.y = y + 1.2 * fontsize;
}

void botonesDeImagen(Hoja& h) {
    hoja_galeria::seccion(h, "BtnGenerico y BtnGenericoTexto");
    Object linea = lineaDeEstado(h, "Tocado: ninguno");
    Object c = h.contenido;
    const double y = h.y + 0.7 * fontsize;
    const struct {
        const char* imagen;
        double lado;  // the picture's own side, for a drawn side of 1.2 fontsize
    } imagenes[] = {{"btn_sos", 90}, {"checkon", 64}, {"checkoff", 64}, {"btn_campana", 45}};
    // The loop steps 2 units a picture, so starting 3 units left of centre puts the four at -3,
    // -1, 1 and 3. A fifth picture would need a new start to keep the row centred.
    double x = h.centro - 3 * fontsize;
    for (const auto& i : imagenes) {
        // The bell is white, drawn for the green bar.
        if (std::string(i.imagen) == "btn_campana") {
            // Added before the button so that the bell is drawn over it. The radius of 0.75 units
            // against the picture's half side of 0.6 leaves a rim of 0.15 at each side.
            Object fondo = motor::display::newCircle(c, x, y, 0.75 * fontsize);
            fondo.setFill(motor::Color::rgb255(43, 165, 151));
        }
        // The button takes a scale, not a size, so dividing by the picture's own side makes every
        // picture 1.2 units wide: one of side 45 gets twice the scale of one of side 90. A wrong
        // lado shows as a picture of the wrong size.
        button::BtnGenerico(x, y, 1.2 * fontsize / i.lado, c, i.imagen, i.imagen, anota(h, linea));
        hoja_galeria::leyenda(h, i.imagen, x, y + 0.95 * fontsize);
        x += 2 * fontsize;
    }
    h.y += 2.4 * fontsize;
    const double ancho = 6 * fontsize;
    // From here the spacing is in fractions of the button's width: centres at 0.15 and 0.51, end
    // of the section at 0.71. With a width of 6 units that is 4.26 units in all, and changing
    // ancho rescales the whole column.
    double yTexto = h.y + 0.15 * ancho;
    button::BtnGenericoTexto(h.centro, yTexto, ancho, c, "btn_verde", "btn_verde", anota(h, linea), "Enviar encuesta");
    yTexto += 0.36 * ancho;
    button::BtnGenericoTexto(h.centro, yTexto, ancho, c, "btn_rojo", "btn_rojo", anota(h, linea),
                             "Generar una queja formal");
    h.y = yTexto + 0.2 * ancho;
}

void pestanas(Hoja& h) {
    hoja_galeria::seccion(h, "Pestañas (botonBordeadoPestana)");
    const double ancho = 2.8 * fontsize;
    // Keeps the 138 to 45 proportion, about 0.91 units high for 2.8 wide. The multiplication comes
    // first on purpose: 45 / 138 on its own is an integer division and gives 0.
    const double alto = ancho * 45 / 138;
    const char* etiquetas[] = {"Solicitudes", "En espera", "Confirmados"};
    for (const char* estadoPestana : {"normal", ""}) {
        const double y = h.y + alto / 2;
        // Tabs count from 1, so tab - 2 gives -1, 0 and 1 and the middle one lands on the centre.
        // Steps of 3 units for a width of 2.8 leave a gap of 0.2. The label array counts from 0,
        // hence tab - 1.
        for (int tab = 1; tab <= 3; ++tab)
            button::botonBordeadoPestana(tab, h.centro + (tab - 2) * 3 * fontsize, y, ancho, alto, h.contenido,
                                         etiquetas[tab - 1], estadoPestana);
        h.y += alto + 0.15 * fontsize;
        // estadoPestana is a plain char pointer: wrapping it in a string makes + join text and ==
        // compare the characters rather than the addresses.
        hoja_galeria::nota(h, std::string("estado \"") + estadoPestana + "\"" +
                                  (std::string(estadoPestana) == "normal" ? " (sin elegir)" : " (elegida)"));
    }
    const double y = h.y + alto / 2;
    button::botonBordeadoPestana(0, h.centro, y, ancho, alto, h.contenido, "Pestaña \"\"", "");
    h.y += alto + 0.15 * fontsize;
    hoja_galeria::nota(h, "pestaña \"\" elegida: la imagen sin \"_over\" y la etiqueta blanca, que no se ve");
}

void marcosDeCampo(Hoja& h) {
    hoja_galeria::seccion(h, "Marcos de campo");
    Object linea = lineaDeEstado(h, "Tocado: ninguno");
    const double ancho = h.derecha - h.izquierda;
    const double alto = 1.0 * fontsize;
    const double radio = 0.15 * fontsize;
    Object c = h.contenido;
    // One row: draws the frame centred on the row, then its name over it, then moves the cursor
    // 1.35 units down. It captures by reference, so each call starts from the h.y the previous one
    // left, and the order of the calls is the order on screen.
    auto fila = [&](const std::string& nombre, auto&& dibujar) {
        const double y = h.y + alto / 2;
        dibujar(y);
        txt::texto(nombre, h.izquierda + 0.3 * fontsize, y, ancho - 0.6 * fontsize, std::nullopt, "left", 5, "R",
                   "gris", c);
        h.y += alto + 0.35 * fontsize;
    };
    fila("button.boton_textField \"verde\"", [&](double y) {
        button::boton_textField(anota(h, linea), h.centro, y, alto, ancho, radio, 2, c, "boton_textField verde",
                                "verde");
    });
    fila("button.boton_textField (gris)", [&](double y) {
        button::boton_textField(anota(h, linea), h.centro, y, alto, ancho, radio, 2, c, "boton_textField gris", "");
    });
    fila("icono.buttonTextField (alfa 0.1)", [&](double y) {
        icono::buttonTextField(anota(h, linea), h.centro, y, alto, ancho, radio, 2, c, "buttonTextField");
    });
    fila("icono.buttonTextField2", [&](double y) {
        icono::buttonTextField2(anota(h, linea), h.centro, y, alto, ancho, radio, 2, c, "buttonTextField2");
    });
    fila("icono.buttonTextFieldPass (marco oculto)", [&](double y) {
        icono::buttonTextFieldPass(anota(h, linea), h.centro, y, alto, ancho, radio, 2, c, "buttonTextFieldPass");
    });
    // These two take only a centre and the group, so alto reserves their row but doesn't size
    // them.
    fila("RectanguloRedondeadoRojo", [&](double y) { icono::RectanguloRedondeadoRojo(h.centro, y, c); });
    fila("RectanguloRedondeadoVerde", [&](double y) { icono::RectanguloRedondeadoVerde(h.centro, y, c); });

    // The generic frame in each of its colours.
    const char* colores[] = {"negro", "grisClaro", "verde", "ED5A34", "grisClaroL", "crema", "otro"};
    const double lado = 1.0 * fontsize;
    // The 7 is the number of entries in colores: a colour added there needs a new divisor, or the
    // row runs past the right edge. Starting at half a step centres each square in its share of
    // the width.
    const double paso = ancho / 7;
    const double y = h.y + lado / 2;
    double x = h.izquierda + paso / 2;
    for (const char* color : colores) {
        icono::RectanguloRedondeadoGenerico(x, y, lado, lado, 0.15 * fontsize, color, c);
        hoja_galeria::leyenda(h, color, x, y + lado / 2 + 0.3 * fontsize);
        x += paso;
    }
    h.y += lado + 0.6 * fontsize;
    hoja_galeria::nota(h, "RectanguloRedondeadoGenerico en cada color");
}

}  // namespace galeria_toolkit::secciones
