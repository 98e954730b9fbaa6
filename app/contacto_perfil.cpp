// The older profile page: its blocks, filled from the local record and the summary request, and
// the cards to the editors.
#include "AjusteFoto.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "actualizar_datos/actualizar_datos.h"
#include "actualizar_ubicacion.h"
#include "comma_value.h"
#include "contacto.h"
#include "contacto_estado.h"
#include "editar_areas.h"
#include "editar_experiencia/editar_experiencia.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/media/photo_picker.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace contacto {
namespace {

using namespace estado;
using motor::Object;

// Red marks a line as unconfirmed and green as confirmed; the identity link uses the green too.
const motor::Color kRojo = motor::Color::rgb255(255, 0, 0);
const motor::Color kVerde = motor::Color::rgb255(43, 165, 151);

// The page's texts that the fills change.
struct Textos {
    // Handles into the page as last opened. main() empties them before drawing, and the fills
    // write through them, so a fill must not run before its label exists.
    Object nombre, documento, telefono, direccion, casa, frecuente, experiencia, confExperiencia, estudios, confEstudios;
    Object areas;  // the group the area names go into
    Object foto;   // the photo circle, when drawn
    double yFoto = 0, xFoto = 0;
    double derecha = 0;  // the right edge of the confirmations
};
Textos textos;
// Numbers the area labels across all rows ("area_1", "area_2" and so on); main() restarts it, so
// the ids are the same on each opening.
int contadorAreas = 0;

// Left edge and width shared by the blocks. With a centre of 384 and a safe width of 768 they give
// 38.4 and 691.2, so the right edge is at 729.6.
double izq() { return propiedades::centerX - 0.45 * motor::screen::safeWidth(); }
double ancho() { return 0.9 * motor::screen::safeWidth(); }

// A left-aligned text limited to the room between x and the block's right edge, less a margin of
// 0.3 layout units. A text that starts 0.4 units in gets the full width less 0.7 units.
Object texto(const std::string& t, double x, double y, double tamano, Object g, const std::string& id,
             const std::string& fuente = propiedades::fuente_r) {
    return txt::textoAliIzquierda(t, x, y, tamano, g, id, fuente, ancho() - (x - izq()) - 0.3 * fontsize, 0);
}

// A card with its frame and a touch area over the whole block; the drag rule as the page has it.
Object tarjeta(double y, double alto, const std::string& id, std::function<void()> alSoltar, bool arrastreInmediato) {
    Object g = motor::display::newGroup(vista.content());
    g.setId(id);
    // Callers give the card's top edge, while the frame and the touch area are placed by their
    // centre: a card at 100 with a height of 60 is centred at 130.
    Object marco = icono::RectanguloRedondeadoGenerico(propiedades::centerX, y + alto / 2, ancho(), alto, 12, "ED5A34", g);
    marco.setFill(motor::Color{1, 1, 1, 1});
    // The drag flag lives in the listener itself, so each card has its own and it lasts from press
    // to release.
    button::botonInvisible(
        [alSoltar = std::move(alSoltar), arrastreInmediato, arrastrado = false](const motor::TouchEvent& e) mutable {
            if (e.phase == motor::Phase::Began) arrastrado = false;
            // With arrastreInmediato the first movement counts as a drag; otherwise it must pass
            // the threshold, so a slightly unsteady tap still opens the card. The flag also makes
            // the scroll area take the touch only once per drag.
            if (e.phase == motor::Phase::Moved && !arrastrado && (arrastreInmediato || button::superaUmbral(e))) {
                arrastrado = true;
                vista.takeFocus(e);
            }
            // A release that ends a drag opens nothing.
            if (e.phase == motor::Phase::Ended && !arrastrado) alSoltar();
            return true;
        },
        propiedades::centerX, y + alto / 2, ancho() / 2, alto, g, id + "_tocar");
    return g;
}

void salirA(accionNavegacion siguiente) { pantallaContacto.salirA(std::move(siguiente)); }

// Draws five stars centred under the photo, at offsets -50, -25, 0, 25 and 50. A rating of "3.7"
// fills three of them and an empty one fills none. It reads the photo's position, so main() must
// have set it.
void calificacion(const std::string& valor, Object g) {
    const int llenas = estrellas(valor);
    for (int i = 0; i < 5; ++i) {
        Object s = motor::display::newImage(g, i < llenas ? "Imagenes/calificacion_c.png" : "Imagenes/calificacion.png",
                                            motor::Directory::Resource);
        s.setScale(0.75);
        s.setPosition(textos.xFoto - 50 + 25 * i, textos.yFoto + 1.8 * fontsize);
        s.setId(i < llenas ? "estrella_llena" : "estrella_vacia");
    }
}

void foto(Object g) {
    // The handle is kept so that a tap on the upload button can take the photo away.
    textos.foto = imagenes::FotoCircular(textos.xFoto, textos.yFoto, 1.37, g, "Foto" + codigoPersona);
}

// The upload picture 2.6 layout units wide, whatever its own size.
double escalaFoto() {
    // With a layout unit of 40 and a picture 208 wide the scale is 104 / 208 = 0.5. A picture
    // whose size is unknown or zero keeps its own size, which also avoids dividing by zero.
    const auto lado = motor::display::imageSize("Imagenes/btn_subirfoto_miperfil.png");
    return lado && lado->width > 0 ? 2.6 * fontsize / lado->width : 1.0;
}

void cargarFoto(Object g) {
    // The photo leads to the picker and the crop; the page stays underneath.
    button::cargarFoto(
        [](const motor::TouchEvent& e) {
            if (e.phase != motor::Phase::Ended) return true;
            // The handle is read at the tap, not when the button is made, because the photo is
            // drawn later by completarDatos().
            textos.foto.remove();
            // The picker opens from a timer 100 ms later, outside the touch listener, and passes
            // its result to the crop screen.
            motor::timer::performWithDelay(100, [](int) { motor::media::pickPhoto(AjusteFoto::main); });
            return true;
        },
        textos.xFoto, textos.yFoto, escalaFoto(), g, "foto_contacto");
    icono::IconoAgregarFoto(textos.xFoto + 0.9 * fontsize, textos.yFoto + 0.9 * fontsize, 0.6 * fontsize, g);
}

// Fills the page from the local record, without the network. With no stored row an empty record is
// used, so the placeholders stay and only the empty stars and the photo are added.
void completarDatos(Object g) {
    const filesqlite::Filas filas = filesqlite::Ver_Datos_Persona();
    const filesqlite::Registro persona = filas.empty() ? filesqlite::Registro{} : filas.front();
    // An empty value leaves the placeholder, so a missing field never blanks its line.
    const auto poner = [](Object t, const std::string& v) {
        if (!v.empty()) t.setText(v);
    };
    const std::string nombre = persona["PRIMER_NOMBRE"] + " " + persona["PRIMER_APELLIDO"];
    // With both names missing the joined text is a single space, which is turned into "" so that
    // poner keeps the placeholder.
    poner(textos.nombre, nombre == " " ? "" : nombre);
    poner(textos.documento, persona["DOCUMENTO"]);
    poner(textos.telefono, persona["TELEFONO"]);
    poner(textos.direccion, persona["DIRECCION"]);
    // The same address fills both the identity block and the "Mi casa" line; the frequent one has
    // its own field.
    poner(textos.casa, persona["DIRECCION"]);
    poner(textos.frecuente, persona["DIRECCION_ALT"]);
    // "4500" is shown as "$4,500"; without a stored price the line keeps "$0".
    if (!persona["PRECIO_HORA"].empty()) precio.setText("$" + comma_value(persona["PRECIO_HORA"]));
    calificacion(persona["CALIFICACION"], g);
    // Drawn after cargarFoto() has placed the upload picture at the same centre, so the photo
    // comes over it.
    foto(g);
}

// Lays the names out in the areas group. Seven names make rows of three, three and one, since the
// third row takes whatever is left.
void crear_areas(const std::vector<std::string>& nombres) {
    const double f = fontsize;
    int fila = 0;
    for (const auto& nombres3 : filasDeAreas(nombres)) {
        double x = izq() + 0.4 * f;
        for (const std::string& n : nombres3) {
            Object t = txt::textoAliIzquierda(n, x, 0.8 * f * fila, 0.42 * f, textos.areas,
                                              "area_" + std::to_string(++contadorAreas), propiedades::fuente_r, 0, 0);
            // The next name starts half a unit after the measured end of this one, so the columns
            // of different rows do not line up.
            x += t.width() + 0.5 * f;
        }
        ++fila;
    }
}

void colorear(Object t, bool validado) { t.setFill(validado ? kVerde : kRojo); }

void resumenRecibido(const PeticionServidor::Respuesta& r, const pantalla::Vigente& vigente) {
    // A failed request leaves the placeholders, the red confirmations and the areas kept from
    // earlier.
    if (!r.exito()) return;
    // The module keeps the areas whether or not the page still stands.
    const auto areas = PeticionServidor::leerBloque(r.datos, "AREAS");
    // A reply without AREAS does not erase the areas already kept.
    if (areas) AreaObrix = *areas;
    // From here on the handles are used, so a reply that comes after the page has closed must
    // stop.
    if (!vigente()) return;
    const Resumen x = resumen(r.datos);
    textos.experiencia.setText(x.experiencia);
    // The confirmations keep their right edge whatever their length.
    textos.confExperiencia.setText(x.confirmacionExperiencia);
    // The new text must be set before its width is read. The position is the text's centre: with
    // the right edge at 700 and a width of 120 it becomes 640.
    textos.confExperiencia.setX(textos.derecha - textos.confExperiencia.width() / 2);
    colorear(textos.confExperiencia, x.experienciaValidada);
    textos.estudios.setText(x.estudios);
    textos.confEstudios.setText(x.confirmacionEstudios);
    textos.confEstudios.setX(textos.derecha - textos.confEstudios.width() / 2);
    colorear(textos.confEstudios, x.estudiosValidados);
    // The experience and studies lines are already filled by now; without areas only their group
    // stays empty.
    if (!areas) return;
    std::vector<std::string> nombres;
    for (PeticionServidor::Fila f : PeticionServidor::Columnas(*areas, {"NOMBRE_AREA"})) nombres.push_back(f.texto("NOMBRE_AREA"));
    crear_areas(nombres);
}

void DatosEstudioExperienciaAreas() {
    PeticionServidor::enviar({.ruta = "Persona/ConsultarDatosExperienciaEstudioAreas",
                              .campos = {{"CodigoRol", menu_trab_prin::codigo_rol_persona}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
                             [vigente = pantallaContacto.vigente()](const PeticionServidor::Respuesta& r) {
                                 resumenRecibido(r, vigente);
                             });
}

}  // namespace

void main() {
    // The home is closed before this page is built, and the back arrow builds it again through its
    // main().
    menu_trab_prin::destroyInterface();
    contadorAreas = 0;
    // Needed before completarDatos(), which forms the photo's name from it.
    codigoPersona = menu_trab_prin::returncodigo();
    codigoRol = menu_trab_prin::returncodigo_rol();
    textos = {};
    Object g = pantallaContacto.abrir();
    const double f = fontsize;
    Object barra = M::fondoyBarra("Perfil", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(pantallaContacto.ir(menu_trab_prin::main), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g,
                           "regresar");
    const double arriba = barra.y() + barra.height() / 2;
    // The list runs from the bar's lower edge to the bottom of the screen, so the bar stays fixed
    // while the blocks scroll.
    vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "lista_contacto");
    g.insert(vista.object());
    Object c = vista.content();

    // Identity.
    double y = 0.5 * f;
    // The photo's centre must be set before cargarFoto() below and before the stars and the photo,
    // which all read it.
    textos.xFoto = izq() + 1.4 * f;
    textos.yFoto = y + 1.5 * f;
    cargarFoto(c);
    const double xTexto = izq() + 3.6 * f;
    textos.nombre = texto("Nombre Apellido", xTexto, y + 0.2 * f, 0.6 * f, c, "nombre_contacto", propiedades::fuente_m);
    icono::icono_documento(xTexto + 0.25 * f, y + 1.45 * f, 0.45 * f, c);
    textos.documento = texto("Documento", xTexto + 0.7 * f, y + 1.2 * f, 0.45 * f, c, "documento_contacto");
    icono::icono_telefono(xTexto + 0.25 * f, y + 2.25 * f, 0.45 * f, c);
    textos.telefono = texto("Telefono", xTexto + 0.7 * f, y + 2.0 * f, 0.45 * f, c, "telefono_contacto");
    icono::icono_direccion_naranja(xTexto + 0.05 * f, y + 3.05 * f, 0.5, c);
    textos.direccion = texto("Dirección", xTexto + 0.7 * f, y + 2.8 * f, 0.45 * f, c, "direccion_contacto");
    // From here y is the running top of the next block; each block moves it on by its own height
    // and a gap.
    y += 4.4 * f;
    Object editar = motor::display::newGroup(c);
    icono::crear_icono("icono_cambiar", xTexto, y, editar);
    Object enlace = texto("Editar información identidad", xTexto + 0.7 * f, y - 0.25 * f, 0.45 * f, editar, "", propiedades::fuente_m);
    enlace.setFill(kVerde);
    button::botonInvisible(
        [](const motor::TouchEvent& e) {
            // The link lies inside the scroll area, so a drag that starts on it is handed over to
            // move the page.
            if (e.phase == motor::Phase::Moved) vista.takeFocus(e);
            if (e.phase == motor::Phase::Ended) salirA([] { actualizar_datos::main(1); });
            return true;
        },
        xTexto + 3.5 * f, y, 3.5 * f, f, editar, "editar_identidad");
    y += 1.0 * f;

    // Price.
    Object tarjetaPrecio = tarjeta(y, 2.2 * f, "tarjeta_precio", configurar_precio, true);
    texto("Tu precio actual por hora", izq() + 0.4 * f, y + 0.3 * f, 0.5 * f, tarjetaPrecio, "", propiedades::fuente_m);
    // This handle is shared with the page's other code through contacto::estado, unlike the labels
    // kept in textos.
    precio = texto("$0", izq() + 0.4 * f, y + 1.1 * f, 0.6 * f, tarjetaPrecio, "precio_contacto", propiedades::fuente_b);
    y += 2.6 * f;

    // Locations.
    Object ubicaciones = tarjeta(y, 3.4 * f, "tarjeta_ubicaciones", [] { salirA(actualizar_ubicacion::main); }, true);
    texto("Ubicaciones frecuentes", izq() + 0.4 * f, y + 0.3 * f, 0.5 * f, ubicaciones, "", propiedades::fuente_m);
    texto("Mi casa", izq() + 0.4 * f, y + 1.1 * f, 0.42 * f, ubicaciones, "", propiedades::fuente_m);
    textos.casa = texto("Dirección", izq() + 3.2 * f, y + 1.1 * f, 0.42 * f, ubicaciones, "casa_contacto");
    texto("Dirección frecuente", izq() + 0.4 * f, y + 2.1 * f, 0.42 * f, ubicaciones, "", propiedades::fuente_m);
    textos.frecuente = texto("", izq() + 4.6 * f, y + 2.1 * f, 0.42 * f, ubicaciones, "frecuente_contacto");
    icono::crear_icono("icono_cambiar", izq() + ancho() - 1.2 * f, y + 0.6 * f, ubicaciones);
    y += 3.8 * f;

    // Areas.
    Object areas = tarjeta(y, 3.6 * f, "tarjeta_areas", [] { salirA(editar_areas::main); }, false);
    texto("Áreas de desempeño", izq() + 0.4 * f, y + 0.3 * f, 0.5 * f, areas, "", propiedades::fuente_m);
    icono::crear_icono("icono_cambiar", izq() + ancho() - 1.2 * f, y + 0.6 * f, areas);
    // The group stays empty until the reply brings the names. Placed 1.1 units down, its three
    // rows start at 1.1, 1.9 and 2.7 units of a card 3.6 units high.
    textos.areas = motor::display::newGroup(areas);
    textos.areas.setY(y + 1.1 * f);
    y += 4.0 * f;

    // Experience and studies.
    Object cv = tarjeta(y, 3.6 * f, "tarjeta_experiencia", [] { salirA(editar_experiencia::main); }, false);
    texto("Experiencia laboral y estudios", izq() + 0.4 * f, y + 0.3 * f, 0.5 * f, cv, "", propiedades::fuente_m);
    icono::crear_icono("icono_cambiar", izq() + ancho() - 1.2 * f, y + 0.6 * f, cv);
    // Each line leaves the card's right end to its confirmation.
    const double anchoLinea = ancho() - 4.2 * f;
    // Kept in textos as well, because the reply changes the length of the confirmations and has to
    // align them again. The lines end 3.8 units before the card's edge and the confirmations 0.4
    // before it, which leaves these 3.4 units.
    const double derecha = textos.derecha = izq() + ancho() - 0.4 * f;
    textos.experiencia = txt::textoAliIzquierda("Sin experiencia", izq() + 0.4 * f, y + 1.1 * f, 0.42 * f, cv,
                                                "experiencia_contacto", propiedades::fuente_r, anchoLinea, 0);
    textos.confExperiencia = txt::textoAliDerecha("Sin confirmar", derecha, y + 1.1 * f, 0.42 * f, cv,
                                                  "confirmacion_experiencia", propiedades::fuente_r);
    textos.estudios = txt::textoAliIzquierda("Sin titulos", izq() + 0.4 * f, y + 2.0 * f, 0.42 * f, cv,
                                             "estudios_contacto", propiedades::fuente_r, anchoLinea, 0);
    textos.confEstudios = txt::textoAliDerecha("Sin confirmar", derecha, y + 2.0 * f, 0.42 * f, cv,
                                               "confirmacion_estudios", propiedades::fuente_r);
    // Both start red to match their "Sin confirmar" until a reply says otherwise.
    colorear(textos.confExperiencia, false);
    colorear(textos.confEstudios, false);
    y += 3.8 * f;
    // The blocks add up to 20.1 units and one more is left as a margin, so with a unit of 40 the
    // content is 844 high. A new block must move y on, or the end of the page cannot be scrolled
    // to.
    vista.setScrollHeight(y + f);

    // Both fills come after all the labels exist. The local record fills its part at once, while
    // the summary waits for its reply.
    DatosEstudioExperienciaAreas();
    // The scroll content is passed on so that the stars and the photo move with the page.
    completarDatos(c);
}

void destroyInterface() { estado::pantallaContacto.cerrar(); }

}  // namespace contacto
