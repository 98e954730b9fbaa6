/*
 * Lets the worker place a picked photo under a frame, then captures the framed region, stores it
 * and hands it to the upload. main copies the picked file to the temporary folder, builds the
 * screen and sets the shared foto, areaCaptura and codigoPersona, which the touch handler and the
 * save use later. toqueFoto moves and scales the photo, keeping the fingers in pellizco.
 * captureWithDelay takes the name and folder from destinoDeFoto and leaves for the photo screen,
 * while cancelling leaves for the album.
 */
#include "AjusteFoto.h"

#include <cmath>
#include <map>

#include "Pantallas/Persona/fichaAlbumFotos.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "motor/media/capture.h"
#include "motor/media/photo_library.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "propiedades.h"
#include "registro_trab.h"

namespace AjusteFoto {
namespace {

using motor::Object;

pantalla::Pantalla pantallaRecorte{"AjusteFoto"};
Object foto;
Object areaCaptura;
std::string codigoPersona;

// The pinch: the touches down by id, and the distance and scale at its start.
struct Pellizco {
    // Last known position of each finger on the photo, keyed by touch id; its size tells a drag
    // from a pinch.
    std::map<int, motor::Point> toques;
    bool activo = false;
    double distanciaInicial = 0;
    double escalaInicial = 1;
};
Pellizco pellizco;

// A fixed name, so each picked photo overwrites the one before it in the temporary folder.
const char* const kElegida = "foto_elegida";
const char* const kCaptura = "captura_recorte.jpg";

// Distance from p to the first other finger in id order, or 0 when there is none. With three
// fingers down, the lowest other id is the one measured.
double distanciaAOtro(int id, const motor::Point& p) {
    for (const auto& [otro, q] : pellizco.toques)
        if (otro != id) return std::hypot(p.x - q.x, p.y - q.y);
    return 0;
}

// One finger drags, two pinch. The scale follows the ratio of the current distance to the one at
// the start: fingers 200 apart at scale 1 that spread to 300 give 1.5.
bool toqueFoto(const motor::TouchEvent& e) {
    using motor::Phase;
    const motor::Point p{e.x, e.y};
    if (e.phase == Phase::Began) {
        motor::touch::setFocus(foto, e.id);
        pellizco.toques[e.id] = p;
        if (!pellizco.activo && pellizco.toques.size() >= 2) {
            const double d = distanciaAOtro(e.id, p);
            // The starting distance is later a divisor, so two fingers on the very same point do
            // not start a pinch.
            if (d > 0) {
                pellizco.activo = true;
                pellizco.distanciaInicial = d;
                pellizco.escalaInicial = foto.xScale();
            }
        }
        return true;
    }
    if (e.phase == Phase::Moved) {
        pellizco.toques[e.id] = p;
        if (pellizco.activo && pellizco.toques.size() >= 2) {
            // Measured against the start of the pinch rather than the last move, so rounding does
            // not build up from move to move. A ratio of 0, with the fingers together, is skipped
            // because it would shrink the photo to nothing.
            const double razon = distanciaAOtro(e.id, p) / pellizco.distanciaInicial;
            if (razon > 0) foto.setScale(pellizco.escalaInicial * razon);
        } else if (!pellizco.activo) {
            // The photo's position becomes the touch point itself; the distance between finger and
            // photo at the press is not kept.
            foto.setPosition(e.x, e.y);
        }
        return true;
    }
    // Ended or cancelled.
    pellizco.toques.erase(e.id);
    motor::touch::setFocus(Object{}, e.id);
    // Lifting a finger ends the pinch, and one that stays down goes back to dragging. A new finger
    // then starts another pinch from the photo's current scale.
    if (!pellizco.toques.empty()) {
        pellizco.activo = false;
    } else {
        pellizco = {};
    }
    return true;
}

}  // namespace

// Both limits are strict and both must be passed: 1200 x 1600 gives 720, while 1200 x 1500 and
// 2000 x 1200 give 520.
double alturaMostrada(double ancho, double alto) { return ancho > 1000 && alto > 1500 ? 720 : 520; }

// For code "12", the result is "Foto12.jpg" without a profile photo, and "FotoAlbum12-3.jpg" with
// one and an album count of 3.
Destino destinoDeFoto(const std::string& codigo, bool hayFotoPerfil, int conteoAlbum) {
    if (!motor::files::isPlainDigits(codigo)) return {"", "SubirFotoObx.php", "Foto", false};
    if (hayFotoPerfil)
        return {"FotoAlbum" + codigo + "-" + std::to_string(conteoAlbum) + ".jpg", "SubirFotoObxAlbum.php", "FotoAlbum",
                true};
    return {"Foto" + codigo + ".jpg", "SubirFotoObx.php", "Foto", false};
}

void main(const std::optional<std::string>& elegida) {
    // The profile screen is taken down before anything is checked, so each early return below has
    // to draw it again.
    fichaPerfil::destroyInterface();
    const filesqlite::Filas filas = filesqlite::Ver_Datos_Persona();
    codigoPersona = filas.empty() ? "" : filas.front()["CODIGO_PERSONA"];
    if (!elegida) {
        fichaPerfil::fichaDePerfil();
        return;
    }
    // The picked file is read into the app's own temporary folder, where the scene draws from.
    const auto bytes = motor::files::readBytes(*elegida);
    if (!bytes || !motor::files::writeAtomic(motor::files::pathFor(kElegida, motor::Directory::Temporary), *bytes)) {
        fichaPerfil::fichaDePerfil();
        return;
    }
    const auto tam = motor::display::imageSize(kElegida, motor::Directory::Temporary);
    // The height divides the width further down, so a picture without a usable size goes no
    // further.
    if (!tam || tam->width <= 0 || tam->height <= 0) {
        fichaPerfil::fichaDePerfil();
        return;
    }
    Object g = pantallaRecorte.abrir();
    // Forgets fingers left over from an earlier crop, which would otherwise count towards a pinch.
    pellizco = {};
    const double f = fontsize;
    Object fondo = motor::display::newRect(g, propiedades::centerX, propiedades::centerY, 768 * 3, 1024 * 3);
    fondo.setFill(motor::Color{0, 0, 0, 1});
    const double alto = alturaMostrada(tam->width, tam->height);
    // The width follows from the height to keep the proportions: a 1200 x 1600 picture is shown
    // 540 x 720.
    foto = motor::display::newImageRect(g, kElegida, motor::Directory::Temporary, alto * tam->width / tam->height, alto);
    foto.setPosition(propiedades::centerX, propiedades::centerY);
    foto.setId("foto_recorte");
    foto.addTouchListener(toqueFoto);

    Object marco = motor::display::newImage(g, "Imagenes/fondo_foto.png");
    marco.setAnchor(0.5, 0);
    marco.setPosition(propiedades::centerX, limites::top());
    marco.setAlpha(0.9);
    // The region to capture is derived from the frame picture's size: a frame 660 wide gives 300.
    // The rectangle is fully transparent and serves for its bounds alone.
    areaCaptura = motor::display::newRect(g, propiedades::centerX, propiedades::centerY, marco.width() / 2.2,
                                          marco.height() / 2.9);
    areaCaptura.setFill(motor::Color{0, 0, 0, 0});
    areaCaptura.setId("area_captura");

    // Without multitouch a second finger is not reported, and toqueFoto could not start a pinch.
    if (motor::touch::multitouchSupported()) motor::touch::setMultitouch(true);

    const double S = motor::screen::safeWidth();
    // One above the other: a text button's touch area is twice as wide as the button.
    button::BtnVerdeTexto(propiedades::centerX, limites::bottom() - 2.6 * f, g, "guardar_recorte", captureWithDelay,
                          "Guardar", 0.6 * S);
    button::BtnRojoTexto(propiedades::centerX, limites::bottom() - 1.2 * f, g, "cancelar_recorte", cancelar_recorte,
                         "Cancelar", 0.6 * S);
}

// Despite its name it works at once, on the release of the button. It needs areaCaptura and
// codigoPersona as main left them.
bool captureWithDelay(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    const std::string perfil = motor::files::pathFor("Foto" + codigoPersona + ".jpg", motor::Directory::Documents);
    // Whether this becomes the profile photo depends on the file in the documents folder, not on
    // what the server holds.
    const bool hayPerfil = motor::files::isPlainDigits(codigoPersona) && motor::files::exists(perfil);
    const Destino d = destinoDeFoto(codigoPersona, hayPerfil, menu_trab_prin::conteoAlbum);
    if (d.archivo.empty()) {
        motor::log::event("AjusteFoto.captureWithDelay", "skipped", 0);
        pantallaRecorte.salirA(fichaAlbumFotos::fichaAlbum);
        return true;
    }
    // Raised after the name was built from the old value: a count of 3 names this photo "-3" and
    // leaves 4 for the next one.
    if (d.album) ++menu_trab_prin::conteoAlbum;
    const std::string destino = motor::files::pathFor(d.archivo, motor::Directory::Documents);
    motor::files::remove(destino);
    // The framed region at the device's scale, then halved into the documents folder.
    const std::string captura = motor::files::pathFor(kCaptura, motor::Directory::Temporary);
    if (motor::media::captureStage(areaCaptura.contentBounds(), captura)) {
        motor::media::saveToPhotoLibrary(captura);
        // The half-size file is made from a display object, so the capture is put on the screen's
        // group for a moment. That happens after the capture and so does not show in it; the photo
        // library gets the full-scale file.
        Object copia = motor::display::newImage(pantallaRecorte.grupo(), kCaptura, motor::Directory::Temporary);
        motor::media::saveObjectAsJpeg(copia, destino, 0.5);
        copia.remove();
    }
    if (d.album)
        registro_trab::send_file(codigoPersona, codigoPersona, "SubirFotoObxAlbum.php", d.carpeta, std::nullopt, d.archivo);
    else
        registro_trab::send_file(codigoPersona, codigoPersona, "SubirFotoObx.php", d.carpeta, std::nullopt, d.archivo);
    // The closure takes its own copy of the name, since d ends with this function.
    const std::string archivo = d.archivo;
    pantallaRecorte.salirA([archivo] { fichaAlbumFotos::EditarFoto(archivo); });
    return true;
}

// Leaves without touching the album count or the documents folder.
bool cancelar_recorte(const motor::TouchEvent& e) {
    if (e.phase == motor::Phase::Ended) pantallaRecorte.salirA(fichaAlbumFotos::fichaAlbum);
    return true;
}

bool visible() { return pantallaRecorte.visible(); }

}  // namespace AjusteFoto
