// The list of the worker's languages, and the refresh of the local lookup tables the form's
// drop-downs are built from.
#include "Pantallas/Persona/fichaIdiomas/comun.h"
#include "Pantallas/Persona/fichaIdiomas/fichaIdiomas.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/componente.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/base64.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaIdiomas {
namespace {

using motor::Json;
using motor::Object;
using PeticionServidor::Columnas;

// Holds the screen's identity between calls: visualizacionIdiomas opens the group through it, and
// the token taken from it lets a late reply find out whether that screen is still the one shown.
pantalla::Pantalla pantallaLista{"visualizacionIdiomas"};

// Gives back a reference either into `r` or to the static empty object, so the reply must outlive
// the result. A missing key and a value that is not an object both come back as the empty object,
// which spares the callers a null check.
const Json& bloque(const Json& r, const char* clave) {
    static const Json vacio = Json::object();
    const Json* v = PeticionServidor::valor(r, clave);
    return v && v->is_object() ? *v : vacio;
}

// IDIOMAS and NIVELES dropped and refilled in one opening; the reading text is kept in Base64.
void refrescarTablas(const Json& r) {
    // Both deletes and both refills stay between this opening and Cerrar_DB. The deletes do not
    // depend on the reply's content: one that lacks IDIOMA or TIPO_NIVEL still drops the old rows.
    filesqlite::Abrir_DB();
    filesqlite::Eliminar_idioma();
    for (PeticionServidor::Fila f : Columnas(bloque(r, "IDIOMA"), {"I_CODIGO", "C_DESCRIPCION"}))
        filesqlite::Insertar_Idiomas(f.texto("I_CODIGO"), f.texto("C_DESCRIPCION"),
                                     motor::codec::base64Encode(f.texto("C_TEXTO_IDIOMA")));
    filesqlite::Eliminar_nivel();
    for (PeticionServidor::Fila f : Columnas(bloque(r, "TIPO_NIVEL"), {"I_CODIGO", "C_DESCRIPCION"}))
        filesqlite::Insertar_Niveles(f.texto("I_CODIGO"), f.texto("C_DESCRIPCION"));
    filesqlite::Cerrar_DB();
}

// `y` is the top of the next card, and each card reports its own bottom edge, so cards of
// different heights stack without a fixed step. With fontsize 40 and a visible width of 700,
// `ancho` is 630 and the first card is placed at 16 + 63 = 79; if it ends at 300, the next top is
// 312.
void dibujarTarjetas(motor::widgets::ScrollView scroll, const Json& idiomas) {
    const double f = fontsize;
    const double ancho = 0.9 * motor::screen::visibleWidth();
    double y = 0.4 * f;
    const Columnas filas(idiomas, {"C_IDIOMA"});
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const double bajo = componente::fichaIdioma(idiomas, propiedades::centerX, y + 0.1 * ancho, ancho,
                                                    scroll.content(), static_cast<int>(i));
        y = bajo + 0.3 * f;
    }
    // The strip that ends the scroll content below the last card.
    button::botonInvisible(nullptr, propiedades::centerX, y + f / 2, 1, f, scroll.content(), "");
}

void networkListenerIdiomas(const pantalla::Vigente& vigente, Object g, motor::widgets::ScrollView scroll,
                            const PeticionServidor::Respuesta& r) {
    // A transport failure or a reply that is not JSON leaves the screen without cards or button.
    if (!r.exito()) return;
    // Done before the screen is tested because the lookup tables do not belong to this screen: a
    // worker who has already left still gets them refreshed. Everything after the test draws into
    // `scroll` and `g`, which need the screen to be up.
    refrescarTablas(r.datos);
    if (!vigente()) return;
    dibujarTarjetas(scroll, bloque(r.datos, "PERSONA_IDIOMA"));
    // Goes into the screen's group and not into the scroll content, so it keeps its place while
    // the cards move.
    button::BtnVerdeTexto(propiedades::centerX, comun::yBotonInferior(), g, "agregar_idioma",
                          redireccionIdioma(g, nuevoIdioma), "Agregar nuevo idioma",
                          0.85 * motor::screen::safeWidth());
}

}  // namespace

void visualizacionIdiomas() {
    Object g = pantallaLista.abrir();
    const double arriba = comun::marco(
        g, "volver_idiomas", fichaPerfil::fichaDePerfil,
        "Aquí están los idiomas que dominas, puedes agregar los necesarios pulsando en el botón ubicado en la parte "
        "inferior de la pantalla:");
    auto scroll = comun::scroll(g, arriba, comun::yBotonInferior() - 0.8 * fontsize, "scroll_idiomas");
    // The token, the group and the scroll view are captured by value when the request goes out,
    // since this function has returned by the time a later reply arrives. Until then the screen
    // shows only its frame and an empty list.
    PeticionServidor::enviar(
        {.ruta = "Persona/ConsultarIdiomas",
         .campos = {{"CodigoRol", menu_trab_prin::returncodigo_rol()}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
        [vigente = pantallaLista.vigente(), g, scroll](const PeticionServidor::Respuesta& r) {
            networkListenerIdiomas(vigente, g, scroll, r);
        });
}

}  // namespace fichaIdiomas
