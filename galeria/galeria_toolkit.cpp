/*
 * Lays out toolkit samples one after another on a scrolling sheet, each section starting where the
 * previous one left `h.y`. `main` tears down an earlier gallery, makes sure sample photos exist,
 * opens the sheet and runs the sections in screen order. The sections for the loading overlay and
 * for properties and money are defined here, next to small helpers for a dark background and a
 * status line. The overlay's timer and flag are kept in `estado`, so that closing the gallery can
 * also take down an overlay still showing.
 */
#include "galeria/galeria_toolkit.h"

#include <optional>

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit_secciones.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace galeria_toolkit {
namespace {

using motor::Object;

struct Estado {
    hoja_galeria::Hoja hoja;
    motor::timer::Handle carga;
    // True while an overlay turned on by this gallery is up, so that `apagarCarga` does not turn
    // off one shown by other code.
    bool cargaNuestra = false;
};

Estado estado;

// The sample photos come from a picture the app ships when the device has none under their names.
void prepararFotos() {
    // The packaged picture is read first; if it cannot be read, nothing is written. Otherwise the
    // same bytes serve for both names, and a photo already in the documents folder is kept, never
    // overwritten.
    const auto muestra = motor::files::readBytes(
        motor::files::pathFor("Imagenes/background5.jpg", motor::Directory::Resource));
    if (!muestra) return;
    for (const std::string& base : {img::nombreFotoVidizuv(kCodigoFoto), img::nombreFotoNegocio(kCodigoFoto)}) {
        const std::string ruta = motor::files::pathFor(base + ".jpg", motor::Directory::Documents);
        if (!motor::files::exists(ruta)) motor::files::writeAtomic(ruta, *muestra);
    }
}

// The timer is cancelled before the overlay goes, so it cannot fire later and switch off an
// overlay shown by someone else. Calling it again does nothing more.
void apagarCarga() {
    motor::timer::cancel(estado.carga);
    if (estado.cargaNuestra) icono::PantallaCarga(false);
    estado.cargaNuestra = false;
}

}  // namespace

namespace secciones {

// Takes the top edge and converts it to the centre the rectangle is placed by: a top of 100 and a
// height of 40 give a centre of 120.
void fondoOscuro(const Hoja& h, double arriba, double alto) {
    const double ancho = h.derecha - h.izquierda;
    Object r = motor::display::newRect(h.contenido, h.centro, arriba + alto / 2, ancho, alto);
    r.setFill(motor::Color::rgb255(82, 82, 84));
}

Object lineaDeEstado(Hoja& h, const std::string& inicial) { return hoja_galeria::nota(h, inicial); }

// `y` is the centre of the current button: 0.6 `fontsize` below the cursor, then 1.6 further for
// each of the other three. With the closing 1.1 the section takes 6.5 `fontsize`, and `h.y` is
// written just once, at the end.
void cargaYAlerta(Hoja& h) {
    hoja_galeria::seccion(h, "Pantalla de carga y alertas");
    Object c = h.contenido;
    const double ancho = 7 * fontsize;
    double y = h.y + 0.6 * fontsize;
    // The overlay swallows every touch, so it goes off by itself.
    button::BtnVerdeTexto(h.centro, y, c, kIdBotonCarga, hoja_galeria::alSoltar(h, [](const std::string&) {
                              icono::PantallaCarga(true);
                              estado.cargaNuestra = true;
                              // Drops the timer of an earlier press, which would otherwise cut
                              // this overlay short. The button's label says 3 s as fixed text, so
                              // a change of `kCargaMs` must be made there too.
                              motor::timer::cancel(estado.carga);
                              estado.carga = motor::timer::performWithDelay(kCargaMs, [](int) {
                                  icono::PantallaCarga(false);
                                  estado.cargaNuestra = false;
                              });
                          }),
                          "Ver la pantalla de carga (3 s)", ancho);
    y += 1.6 * fontsize;
    button::BtnAmarillaTexto(h.centro, y, c, "notificacion", hoja_galeria::alSoltar(h, [](const std::string&) {
                                 icono::notificacion("Mensaje de ejemplo de un formulario.");
                             }),
                             "icono.notificacion", ancho);
    y += 1.6 * fontsize;
    button::BtnRojoTexto(h.centro, y, c, "MensajeErrorConsulta",
                         hoja_galeria::alSoltar(h, [](const std::string&) { propiedades::MensajeErrorConsulta(); }),
                         "MensajeErrorConsulta", ancho);
    y += 1.6 * fontsize;
    button::BtnTexto(h.centro, y, c, "MensajeErrorIntenet",
                     hoja_galeria::alSoltar(h, [](const std::string&) { propiedades::MensajeErrorIntenet(); }),
                     "MensajeErrorIntenet", ancho, "grisClaro");
    h.y = y + 1.1 * fontsize;
}

void propiedadesYDinero(Hoja& h) {
    hoja_galeria::seccion(h, "Propiedades y dinero");
    Object c = h.contenido;
    // The text is created at y 0 because its height is known only once it exists. With `fontsize`
    // 100, `h.y` 500 and a height of 60, its centre goes to 530 and the cursor to 600.
    Object t = propiedades::crear_texto("propiedades.crear_texto", propiedades::fuente_l, 0.45 * fontsize,
                                        h.derecha - h.izquierda, 0, "center", h.centro, 0, c);
    t.setY(h.y + t.height() / 2);
    h.y += t.height() + 0.4 * fontsize;
    const double y = h.y + 0.6 * fontsize;
    const double xBoton = h.centro - 2 * fontsize;
    const double xFondo = h.centro + 2 * fontsize;
    // The bell is white, drawn for the green bar.
    Object fondo = motor::display::newCircle(c, xBoton, y, 0.6 * fontsize);
    fondo.setFill(motor::Color::rgb255(43, 165, 151));
    propiedades::crear_boton("crear_boton", "btn_campana", xBoton, y, c);
    hoja_galeria::leyenda(h, "crear_boton btn_campana", xBoton, y + 1.0 * fontsize, 3 * fontsize);
    // Its picture is transparent: a touch area 120 units wide, centred 10 right of and 10 above x, y.
    const double altoFondo = 0.9 * fontsize;
    propiedades::crear_fondo_boton(hoja_galeria::alSoltar(h, [](const std::string&) {}), altoFondo, xFondo, y, c);
    // Outlines the touch area with the same offsets and size, since nothing else would show where
    // it is. The fill is fully transparent and just the grey border is seen.
    Object borde = motor::display::newRect(c, xFondo + 10, y - 10, 120, altoFondo);
    borde.setFill(motor::Color{1, 1, 1, 0});
    borde.setStroke(motor::Color::rgb255(150, 150, 153));
    borde.setStrokeWidth(1);
    hoja_galeria::leyenda(h, "crear_fondo_boton (zona táctil)", xFondo, y + 1.0 * fontsize, 3 * fontsize);
    h.y += 2.2 * fontsize;
    // The samples cover both numbers and strings: a negative, a fraction, a value under a thousand
    // and a string that already carries its own sign.
    hoja_galeria::nota(h, "comma_value: $" + comma_value(1500000.0) + " · $" + comma_value("4500") + " · " +
                              comma_value("-4500") + " · " + comma_value(12345.678) + " · " + comma_value(999.0) +
                              " · " + comma_value("$90"));
}

}  // namespace secciones

// The teardown comes first because it needs the old group and timer still held in `estado`. The
// photos are prepared before the sections run, so the files are in place when `secciones::fotos`
// is reached.
void main() {
    destroyInterface();
    prepararFotos();
    estado.hoja = hoja_galeria::abrir("Galería del toolkit", kIdVista);
    hoja_galeria::Hoja& h = estado.hoja;
    hoja_galeria::nota(h, "Una muestra de cada miembro del toolkit, con su nombre.");
    secciones::textosPorCodigo(h);
    secciones::textosPorColor(h);
    secciones::textosPorFuente(h);
    secciones::textosDeEstiloFijo(h);
    secciones::botonesDeTexto(h);
    secciones::botonesDeImagen(h);
    secciones::pestanas(h);
    secciones::marcosDeCampo(h);
    secciones::iconos(h);
    secciones::formas(h);
    secciones::estrellas(h);
    secciones::marcoDePantalla(h);
    secciones::paneles(h);
    secciones::fotos(h);
    secciones::entradas(h);
    secciones::cargaYAlerta(h);
    secciones::propiedadesYDinero(h);
    secciones::disponibilidad(h);
    secciones::componentes(h);
    hoja_galeria::terminar(h);
}

// Takes the overlay down along with its timer before removing the group. It is also called on the
// very first opening, when there is nothing to remove yet.
void destroyInterface() {
    apagarCarga();
    estado.hoja.grupo.remove();
}

bool visible() { return estado.hoja.grupo.alive(); }

}  // namespace galeria_toolkit
