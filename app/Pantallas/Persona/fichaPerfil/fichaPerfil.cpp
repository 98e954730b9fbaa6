// The hub's frame, its areas refresh and its handler factories; the sections are drawn in
// secciones.cpp, the overlays in superpuestas.cpp.
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"

#include "Pantallas/Persona/fichaPerfil/secciones.h"
#include "Pantallas/Persona/AreaObrix.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "propiedades.h"

namespace fichaPerfil {
namespace {

pantalla::Pantalla pantallaPerfil{"fichaPerfil"};
// Shared with the touch listeners, which read it when a touch arrives and not when they are built.
// Each opening of the hub assigns the new scroll view here.
motor::widgets::ScrollView scrollPerfil;

// The reply handler needs no check that the hub is still shown, because it only rewrites the
// stored areas and draws nothing.
void DatosEstudioExperienciaAreas() {
    // The hub does not wait for it: no overlay stands between the worker and the hub.
    PeticionServidor::enviar({.ruta = "Persona/ConsultarDatosExperienciaEstudioAreas",
                              .campos = {{"CodigoRol", menu_trab_prin::codigo_rol_persona}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .espera = false,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
                             networkExpEstArea);
}

// A listener acting on release unless the touch went to the scroll view first.
motor::TouchListener alSoltarSinArrastre(std::function<void()> hacer) {
    // Once a drag passes the threshold the scroll view takes the touch, so its release no longer
    // comes here and `hacer` does not run. Smaller movements are consumed and the release still
    // counts as a tap.
    return [hacer = std::move(hacer)](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
            scrollPerfil.takeFocus(e);
            return true;
        }
        if (e.phase == motor::Phase::Ended) hacer();
        return true;
    };
}

}  // namespace

motor::TouchListener redireccionPerfil(motor::Object grupo, accionNavegacion accion) {
    return alSoltarSinArrastre([grupo, accion = std::move(accion)] { pantalla::navegar(grupo, accion); });
}

motor::TouchListener redireccionPerfilSinEliminar(accionNavegacion accion) {
    // The empty object stands where the group to close would go, so the hub stays up underneath.
    return alSoltarSinArrastre([accion = std::move(accion)] { pantalla::navegar({}, accion); });
}

motor::TouchListener EliminarGrupo(motor::Object grupo) {
    // `mutable` because remove() is called on the captured handle. Every phase answers true, so
    // touches on the overlay do not fall through to the hub.
    return [grupo](const motor::TouchEvent& e) mutable {
        if (e.phase == motor::Phase::Ended) grupo.remove();
        return true;
    };
}

// A failed request or a reply without AREAS leaves the stored areas as they were.
void networkExpEstArea(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;
    const auto areas = PeticionServidor::leerBloque(r.datos, "AREAS");
    if (!areas) return;
    AreaObrix::reescribirAreasPersona(*areas);
}

std::string vistaPrevia(const std::string& descripcion) {
    constexpr std::size_t kLimite = 180;
    if (descripcion.size() <= kLimite) return descripcion;
    // `corte` is the index of the first byte dropped. If a two-byte "ñ" starts at byte 179, byte
    // 180 is its continuation, so the cut moves back to 179 and the preview keeps 179 bytes plus
    // the suffix. A text of exactly 180 bytes never gets here.
    std::size_t corte = kLimite;
    // A UTF-8 continuation byte (10xxxxxx) is inside a character: move back to its first byte.
    while (corte > 0 && (static_cast<unsigned char>(descripcion[corte]) & 0xC0) == 0x80) --corte;
    return descripcion.substr(0, corte) + "...Ver más";
}

void fichaDePerfil() {
    DatosEstudioExperienciaAreas();
    motor::Object g = pantallaPerfil.abrir();
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra("Perfil Vidizuv", g);
    icono::icono_regresar(0.6 * f, barra.y(), 0, g);
    button::botonInvisible(pantallaPerfil.ir(menu_trab_prin::main), limites::left() + 0.6 * f, barra.y(), 2.5 * f,
                           2.3 * f, g, "volver");
    // The bar's lower edge is where the scroll view starts, and its height is what remains to the
    // bottom limit. A bar centred at 40 and 80 high gives 80, and with the limit at 1024 the view
    // is 944 high.
    const double arriba = barra.y() + barra.height() / 2;
    scrollPerfil = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "scroll_perfil");
    // Makes the scroll view part of the screen's group, so it goes when the group is removed.
    g.insert(scrollPerfil.object());

    const filesqlite::Filas filas = filesqlite::Ver_Datos_Persona();
    // front() is reached only when there is a cached row; without one the sections get an empty
    // record.
    const filesqlite::Registro persona = filas.empty() ? filesqlite::Registro{} : filas.front();
    secciones::Contexto c{.grupo = g, .scroll = scrollPerfil, .y = 0.5 * f};
    secciones::imprimeSeccionVidizuv(c, persona);
    secciones::imprimeSeccionDescripcion(c);
    secciones::imprimeSeccionUbicacion(c);
    secciones::imprimeSeccionInformacion(c);
    secciones::imprimeSeccionHabilidades(c);
}

void destroyInterface() { pantallaPerfil.cerrar(); }
bool visible() { return pantallaPerfil.visible(); }

}  // namespace fichaPerfil
