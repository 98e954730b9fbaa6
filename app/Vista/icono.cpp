/*
 * Draws the app's pictures. Each icon function picks a file and one of the sizing helpers, which
 * differ in how they treat the picture's proportions, and the helpers all go through dibujar:
 * load, resize, then position. A picture that can't be loaded gives a null handle, which callers
 * may test. Codes that come from the server are checked before they become part of a path.
 */
#include "Vista/icono.h"
#include "Vista/destino.h"

#include "fontsize.h"
#include "limites.h"
#include "motor/files/safe_names.h"

namespace icono {
namespace {

using motor::Directory;
using motor::Object;

std::string imagen(const std::string& name) { return "Imagenes/" + name + ".png"; }

// The image at its own size, then stretched by `resize` from that size; null when it is missing.
template <typename Resize>
Object dibujar(const std::string& file, Directory dir, double x, double y, Object group, Resize resize) {
    Object img = motor::display::newImage(vista::destino(group), file, dir);
    // Returns before `resize`, which reads the image's own width and height in most helpers.
    if (!img) return img;
    resize(img);
    img.setPosition(x, y);
    return img;
}

// Forces both sides to `size`, so a picture that isn't square is distorted.
Object cuadrado(const std::string& name, double x, double y, double size, Object group) {
    return dibujar(imagen(name), Directory::Resource, x, y, group, [&](Object& i) { i.setSize(size, size); });
}

// Keeps the proportions: a picture of 120 by 80 at factor 0.5 becomes 60 by 40. The drawn size
// therefore depends on the file, and replacing a picture with one of another size changes the
// layout.
Object porFactor(const std::string& name, double x, double y, double factor, Object group) {
    return dibujar(imagen(name), Directory::Resource, x, y, group,
                   [&](Object& i) { i.setSize(i.width() * factor, i.height() * factor); });
}

// Keeps the proportions at a given width: 200 by 100 at width 50 becomes 50 by 25. Takes a full
// path, unlike cuadrado, porFactor and fijo, which add the folder and extension themselves.
Object porAncho(const std::string& file, double x, double y, double width, Object group) {
    return dibujar(file, Directory::Resource, x, y, group,
                   [&](Object& i) { i.setSize(width, i.height() * width / i.width()); });
}

// Fits the picture in a square by its longer side. At size 60, 300 by 150 gets scale 0.2 and
// becomes 60 by 30, while 150 by 300 becomes 30 by 60. Also takes a full path, and a directory,
// since flags aren't among the resources.
Object ajustado(const std::string& file, Directory dir, double x, double y, double size, Object group) {
    return dibujar(file, dir, x, y, group, [&](Object& i) {
        const double scale = i.width() > i.height() ? size / i.width() : size / i.height();
        i.setSize(i.width() * scale, i.height() * scale);
    });
}

// Sets both sides as told, ignoring the picture's proportions; callers choose a ratio to suit it.
Object fijo(const std::string& name, double x, double y, double w, double h, Object group) {
    return dibujar(imagen(name), Directory::Resource, x, y, group, [&](Object& i) { i.setSize(w, h); });
}

// Transport codes and language codes come from the server: they name a file only when they are
// one plain path component.
bool componenteSeguro(const std::string& code) { return motor::files::isSafeComponent(code); }

}  // namespace

// Square icons.
Object icono_like(double x, double y, double s, Object g) { return cuadrado("icono_like", x, y, s, g); }
Object icono_dislike(double x, double y, double s, Object g) { return cuadrado("icono_dislike", x, y, s, g); }
Object checkon(double x, double y, double s, Object g) { return cuadrado("checkon", x, y, s, g); }
Object checkoff(double x, double y, double s, Object g) { return cuadrado("checkoff", x, y, s, g); }
Object IconoAgregarFoto(double x, double y, double s, Object g) { return cuadrado("icono_agregar_foto", x, y, s, g); }
// The function and its picture have different names here, so search for the string when replacing
// the file.
Object icono_documento(double x, double y, double s, Object g) { return cuadrado("icono_nombres", x, y, s, g); }
Object icono_telefono(double x, double y, double s, Object g) { return cuadrado("icono_telefono", x, y, s, g); }
Object icono_email(double x, double y, double s, Object g) { return cuadrado("icono_email", x, y, s, g); }
// Three similar functions show three different pictures: this one icono_mas, the next
// iconoAgregar, and icono_agregar_verde its namesake.
Object icono_agregar(double x, double y, double s, Object g) { return cuadrado("icono_mas", x, y, s, g); }
Object iconoAgregar(double x, double y, double s, Object g) { return cuadrado("iconoAgregar", x, y, s, g); }
Object icono_agregar_verde(double x, double y, double s, Object g) {
    return cuadrado("icono_agregar_verde", x, y, s, g);
}
Object IconoValidado(double x, double y, double s, Object g) { return cuadrado("IconoValidado", x, y, s, g); }
Object icono_gps(double x, double y, double s, Object g) { return cuadrado("icono_gps", x, y, s, g); }
Object icono_grabacion(double x, double y, double s, Object g) { return cuadrado("icono_grabacion", x, y, s, g); }
Object icono_like_transparente(double x, double y, double s, Object g) {
    return cuadrado("icono_like_transparente", x, y, s, g);
}

// Factor icons.
Object icono_maletin(double x, double y, double f, Object g) { return porFactor("icono_experiencia", x, y, f, g); }
Object icono_birrete(double x, double y, double f, Object g) { return porFactor("icono_titulo", x, y, f, g); }
Object icono_carnet(double x, double y, double f, Object g) { return porFactor("icono_carnet", x, y, f, g); }
Object icono_probeta(double x, double y, double f, Object g) { return porFactor("icono_probeta", x, y, f, g); }
Object icono_trofeo(double x, double y, double f, Object g) { return porFactor("icono_trofeo", x, y, f, g); }
Object icono_reloj(double x, double y, double f, Object g) { return porFactor("icono_reloj", x, y, f, g); }
// Returns nothing, so the caller has no handle to move, fade or remove this icon by itself; it
// goes with its group.
void icono_direccion_naranja(double x, double y, double f, Object g) { porFactor("icono_direccion2", x, y, f, g); }
void icono_area(double x, double y, double f, Object g) { porFactor("icono_area", x, y, f, g); }
Object icono_tareas(double x, double y, double f, Object g) { return porFactor("IconoTareas", x, y, f, g); }
Object icono_transporte(double x, double y, double f, Object g) { return porFactor("IconoTransporte", x, y, f, g); }
Object icono_alimentacion(double x, double y, double f, Object g) {
    return porFactor("IconoAlimentacion", x, y, f, g);
}
Object icono_rotura(double x, double y, double f, Object g) { return porFactor("icono_roturas", x, y, f, g); }
Object icono_propina(double x, double y, double f, Object g) { return porFactor("icono_propinas", x, y, f, g); }
Object icono_recargar(double x, double y, double f, Object g) { return porFactor("icono_recargar", x, y, f, g); }
Object BotonEmergencia(double x, double y, double f, Object g) { return porFactor("BotonEmergencia", x, y, f, g); }
Object circuloPositivo(double x, double y, double f, Object g) { return porFactor("circuloPositivo", x, y, f, g); }
void casaEnPositivo(double x, double y, double f, Object g) {
    Object casa = porFactor("icono_casa", x, y, f, g);
    // Makes x the left edge instead of the centre. The shift uses the width after scaling: drawn
    // 100 wide, the house is centred on x + 50.
    casa.setX(x + casa.width() / 2);
}
// `name` is the bare picture name, without folder or extension, which imagen adds.
Object icono_generico(double x, double y, double f, Object g, const std::string& name) {
    return porFactor(name, x, y, f, g);
}
Object icono_Onboarding(double x, double y, double f, Object g, const std::string& name) {
    return porFactor(name, x, y, f, g);
}

// Width icons.
Object icono_descargar(double x, double y, double w, Object g) {
    return porAncho(imagen("Icono_descargar"), x, y, w, g);
}
Object icono_logo_obrix(double x, double y, double w, Object g) { return porAncho(imagen("logoobrix2"), x, y, w, g); }
Object icono_habilidad_on(double x, double y, double w, Object g) {
    return porAncho(imagen("icono_habilidad_on"), x, y, w, g);
}
Object icono_habilidad_off(double x, double y, double w, Object g) {
    return porAncho(imagen("icono_habilidad_off"), x, y, w, g);
}
// A code that isn't a plain path component gives a null handle, just as a missing picture does, so
// callers need one test for both. The code "bus" would load Imagenes/transporte/bus_on.png.
Object icono_transporte_on(double x, double y, const std::string& code, double w, Object g) {
    if (!componenteSeguro(code)) return {};
    return porAncho("Imagenes/transporte/" + code + "_on.png", x, y, w, g);
}
// Follows the same rule as icono_transporte_on, with the "_off" picture.
Object icono_transporte_off(double x, double y, const std::string& code, double w, Object g) {
    if (!componenteSeguro(code)) return {};
    return porAncho("Imagenes/transporte/" + code + "_off.png", x, y, w, g);
}

// Fit icons.
Object ojo(double x, double y, double size, Object g) {
    return ajustado(imagen("ojo"), Directory::Resource, x, y, size, g);
}

// The flag is read from the temporary directory, where it may be absent: "es" looks for
// idiomaes.png. A rejected code and a missing file both end in the grey tile, so the place isn't
// left blank.
Object imagenIdioma(const std::string& code, double x, double y, double size, Object g) {
    Object flag;
    if (componenteSeguro(code)) flag = ajustado("idioma" + code + ".png", Directory::Temporary, x, y, size, g);
    if (flag) return flag;
    // This shape bypasses dibujar, so the scroll view's content has to be resolved here. The tile
    // fills the full square, whereas a flag fills it along its longer side only.
    Object tile = motor::display::newRoundedRect(vista::destino(g), x, y, size, size, 0.1 * size);
    tile.setFill(motor::Color::rgb255(230, 230, 230));
    return tile;
}

// Fixed-size icons.
Object icono_regresar(double x, double y, double, Object g) {
    return fijo("IconoRegresar", limites::left() + x, y, fontsize * 0.5, fontsize * 0.5, g);
}
// The width follows from the height: 100 high gives 110 wide.
Object icono_logo(double x, double y, double height, Object g) { return fijo("logo", x, y, 1.1 * height, height, g); }
// `size` is the height, and the width is 1.2 times that.
Object album_vacio(double x, double y, double size, Object g) { return fijo("album_vacio", x, y, 1.2 * size, size, g); }
Object crear_icono(const std::string& name, double x, double y, Object g) {
    Object icon = porFactor(name, x, y, 0.9, g);
    // As in casaEnPositivo, x becomes the left edge: a picture 200 wide is drawn at 180 and
    // centred on x + 90.
    icon.setX(x + icon.width() / 2);
    icon.setAlpha(0.5);
    return icon;
}

}  // namespace icono
