/*
 * Shows a grid of photos and a screen for a single one. Opening the album draws the bar and the
 * add controls, then requests the list; the reply becomes pairs of path and file name, each pair
 * goes to the image loader, and the grid is built from the files found in the documents folder. A
 * tap leaves the album for the photo screen, which can save the picture under the profile name or
 * delete its file, and then reopens the album. The file name is what passes from one screen to the
 * other.
 */
#include "Pantallas/Persona/fichaAlbumFotos.h"

#include <vector>

#include "AjusteFoto.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/lectura.h"
#include "motor/codec/numbers.h"
#include "Vista/FondoFoto.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/icono_carga.h"
#include "Vista/imagenes.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "motor/media/capture.h"
#include "motor/media/photo_picker.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace fichaAlbumFotos {
namespace {

using motor::Object;

pantalla::Pantalla pantallaAlbum{"fichaAlbum"};
pantalla::Pantalla pantallaFoto{"EditarFoto"};

// Accepts the boolean true or the exact text "true"; a missing key, the number 1 or "TRUE" gives
// false.
bool verdadero(const motor::Json& r, const char* clave) {
    const motor::Json* v = PeticionServidor::valor(r, clave);
    return v && ((v->is_boolean() && v->get<bool>()) || (v->is_string() && v->get<std::string>() == "true"));
}

std::string documentos(const std::string& archivo) { return motor::files::pathFor(archivo, motor::Directory::Documents); }

// The title bar "Fotos" with its back arrow leading to `volver`. Returns the bar's lower edge.
double barraFotos(pantalla::Pantalla& p, Object g, accionNavegacion volver) {
    const double f = fontsize;
    Object barra = M::fondoyBarra("Fotos", g);
    icono::icono_regresar(0.6 * f, barra.y(), 0, g);
    button::botonInvisible(p.ir(std::move(volver)), limites::left() + 0.6 * f, barra.y(), 2.5 * f, 2.3 * f, g,
                           "volver_fotos");
    return barra.y() + barra.height() / 2;
}

void albumVacio(Object g, double y) {
    icono::album_vacio(propiedades::centerX, y + 2 * fontsize, 3 * fontsize, g);
    txt::texto("Las fotos que agregues aparecerán aquí", std::nullopt, y + 4 * fontsize, std::nullopt, std::nullopt,
               "center", 2, "R", "grisClaro", g);
}

// Two columns filled left to right. n counts the photos drawn and not the entries read, so a
// skipped entry leaves no gap.
void dibujarCuadricula(Object g, double arriba, const std::vector<EntradaAlbum>& entradas) {
    const double W = motor::screen::visibleWidth();
    const double lado = 0.3 * W;
    const double separacion = 0.05 * W;
    auto scroll = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "scroll_album");
    g.insert(scroll.object());
    int n = 0;
    for (const EntradaAlbum& e : entradas) {
        if (e.perfil || !motor::files::exists(documentos(e.archivo))) continue;
        // Even n goes left, odd n right. With W = 800 the side is 240 and the gap 40, so the
        // centres lie 140 to either side of the middle, the first row at y = 160 and the next at
        // 440.
        const double x = propiedades::centerX + (n % 2 == 0 ? -1 : 1) * (lado + separacion) / 2;
        const double y = separacion + (n / 2) * (lado + separacion) + lado / 2;
        Object foto = motor::display::newImageRect(scroll.content(), e.archivo, motor::Directory::Documents, lado, lado);
        foto.setPosition(x, y);
        // Copied because the entries no longer exist when the photo is tapped.
        const std::string archivo = e.archivo;
        button::botonInvisible(
            [scroll, archivo](const motor::TouchEvent& t) {
                // Past the threshold the scroll view takes the touch, so a drag that starts on a
                // photo scrolls the grid.
                if (t.phase == motor::Phase::Moved && button::superaUmbral(t)) {
                    scroll.takeFocus(t);
                    return true;
                }
                if (t.phase == motor::Phase::Ended) pantallaAlbum.salirA([archivo] { EditarFoto(archivo); });
                return true;
            },
            x, y, lado / 2, lado, scroll.content(), "foto_album_" + std::to_string(n));
        ++n;
    }
    // The strip below the last photo that ends the scroll content.
    const double fin = separacion + ((n + 1) / 2) * (lado + separacion);
    button::botonInvisible(nullptr, propiedades::centerX, fin + fontsize / 2, 1, fontsize, scroll.content(), "");
}

// The images are fetched even if the album has been left meanwhile; only the drawing into g
// depends on vigente(). A transport failure draws nothing, not even the empty notice.
void networkListenerFotos(const pantalla::Vigente& vigente, Object g, double arriba,
                          const PeticionServidor::Respuesta& r) {
    if (r.resultado == PeticionServidor::Resultado::FalloTransporte ||
        r.resultado == PeticionServidor::Resultado::SinConexion)
        return;
    // An unreadable answer, or one whose flag is not true, is shown as an empty album.
    if (r.resultado == PeticionServidor::Resultado::NoJson || !verdadero(r.datos, "flag")) {
        if (vigente()) albumVacio(g, arriba);
        return;
    }
    // Paired with the call at the end of the function; a return added between the two would leave
    // the loading screen up.
    icono::PantallaCarga(true);
    const std::vector<EntradaAlbum> entradas = entradasAlbum(r.datos);
    // Has to come before the grid, which skips names that have no file on disk.
    for (const EntradaAlbum& e : entradas) img::imagenesAlbum(e.ruta, e.archivo);
    if (vigente()) dibujarCuadricula(g, arriba, entradas);
    icono::PantallaCarga(false);
}

}  // namespace

std::vector<EntradaAlbum> entradasAlbum(const motor::Json& respuesta) {
    std::vector<EntradaAlbum> entradas;
    const motor::Json* rutas = PeticionServidor::valor(respuesta, "RUTA");
    if (!rutas || !rutas->is_array()) return entradas;
    const motor::Json* perfiles = PeticionServidor::valor(respuesta, "PERFIL");
    // PERFIL is matched by the position in RUTA and not by the count of entries kept, so a skipped
    // path does not shift the marks that follow.
    for (std::size_t i = 0; i < rutas->size(); ++i) {
        const auto ruta = PeticionServidor::textoDe((*rutas)[i]);
        if (!ruta) continue;
        // A path such as fotos/ab/uno.jpg is cut down to uno.jpg before the name is checked.
        const std::string archivo = motor::files::lastComponent(*ruta);
        // The server chooses the name: only a plain picture name may become a file here.
        if (!motor::files::isSafeAlbumName(archivo)) continue;
        std::optional<double> perfil;
        // A PERFIL that is missing or shorter than RUTA leaves the mark empty, which counts as not
        // the profile photo.
        if (perfiles && perfiles->is_array() && i < perfiles->size()) perfil = motor::codec::numberFrom((*perfiles)[i]);
        entradas.push_back({*ruta, archivo, perfil && *perfil == 1});
    }
    return entradas;
}

bool cargar_foto(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    // Queued on a timer and not called inside the touch handler, so that the album's closing below
    // goes first.
    motor::timer::performWithDelay(0, [](int) { motor::media::pickPhoto(AjusteFoto::main); });
    pantallaAlbum.cerrar();
    return true;
}

// y moves down the screen past the profile frame and the add line; what remains below arriba is
// filled by the reply, with either the grid or the empty notice.
void fichaAlbum() {
    Object g = pantallaAlbum.abrir();
    const double f = fontsize;
    double y = barraFotos(pantallaAlbum, g, fichaPerfil::fichaDePerfil);
    const double tamFoto = 3.2 * f;
    Object marco = button::FondoFoto(cargar_foto, propiedades::centerX, y + 0.4 * f + tamFoto / 2, tamFoto,
                                     motor::Json(menu_trab_prin::returncodigo()), g, false);
    button::botonInvisible(cargar_foto, marco.x(), marco.y(), marco.width() / 2, marco.height(), g, "foto_album_perfil");
    y = marco.y() + marco.height() / 2 + 0.6 * f;
    icono::icono_agregar_verde(propiedades::centerX - 2.7 * f, y, 0.6 * f, g);
    txt::texto("Agregar otra fotografía", propiedades::centerX - 2.2 * f, y, 5.5 * f, std::nullopt, "left", 2, "R",
               std::nullopt, g);
    button::botonInvisible(cargar_foto, propiedades::centerX, y, 3 * f, 0.9 * f, g, "agregar_foto");
    const double arriba = y + 0.8 * f;
    PeticionServidor::enviar(
        {.ruta = "Persona/ConsultarFotos",
         .campos = {{"codigo_persona", menu_trab_prin::returncodigo()}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::canned()},
        [vigente = pantallaAlbum.vigente(), g, arriba](const PeticionServidor::Respuesta& r) {
            networkListenerFotos(vigente, g, arriba, r);
        });
}

// Also opens when the file is missing: foto stays unset, the buttons move up under the bar and the
// profile button has no effect.
void EditarFoto(const std::string& archivo) {
    Object g = pantallaFoto.abrir();
    const double f = fontsize;
    const double W = motor::screen::visibleWidth();
    const double arriba = barraFotos(pantallaFoto, g, fichaAlbum);
    Object foto;
    // The name is checked before it is joined to the folder path, and once more before the delete.
    if (motor::files::isSafeComponent(archivo) && motor::files::exists(documentos(archivo))) {
        foto = motor::display::newImageRect(g, archivo, motor::Directory::Documents, W, W);
        foto.setPosition(propiedades::centerX, arriba + W / 2);
    }
    const double S = 0.85 * motor::screen::safeWidth();
    // With a font size of 40 and W = 768 the first button is 816 below the bar, or 80 when there
    // is no photo.
    double y = foto.alive() ? arriba + W + 1.2 * f : arriba + 2 * f;
    button::BtnVerdeTexto(
        propiedades::centerX, y, g, "usar_foto_perfil",
        [foto](const motor::TouchEvent& e) {
            if (e.phase != motor::Phase::Ended || !foto.alive()) return true;
            // The target name derives from the worker's code. If it comes back empty nothing is
            // saved, and the album still reopens.
            const std::string base = img::nombreFotoVidizuv(motor::Json(menu_trab_prin::returncodigo()));
            if (!base.empty()) motor::media::saveObjectAsJpeg(foto, documentos(base + ".jpg"));
            pantallaFoto.salirA(fichaAlbum);
            return true;
        },
        "Usar como foto de perfil", S);
    y += 1.5 * f;
    button::BtnRojoTexto(
        propiedades::centerX, y, g, "eliminar_foto",
        [archivo](const motor::TouchEvent& e) {
            if (e.phase != motor::Phase::Ended) return true;
            if (motor::files::isSafeComponent(archivo)) motor::files::remove(documentos(archivo));
            pantallaFoto.salirA(fichaAlbum);
            return true;
        },
        "Eliminar foto", S);
    y += 1.5 * f;
    button::BtnAmarillaTexto(propiedades::centerX, y, g, "volver_album", pantallaFoto.ir(fichaAlbum), "Volver", S);
}

bool visible() { return pantallaAlbum.visible(); }
bool fotoVisible() { return pantallaFoto.visible(); }

}  // namespace fichaAlbumFotos
