// The form of a new language: the language and level drop-downs, the certificate tick, the text
// to read aloud with the record toggle, and "Guardar idioma", which saves the language and then
// uploads the recording once its file is whole.
#include "Pantallas/Persona/fichaIdiomas/comun.h"
#include "Pantallas/Persona/fichaIdiomas/fichaIdiomas.h"
#include "Pantallas/Persona/fichaIdiomas/grabacion.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/Componentes/componente.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/base64.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "motor/log/log.h"
#include "motor/stage/screen.h"
#include "propiedades.h"
#include "registro_trab.h"

namespace fichaIdiomas {
namespace {

using motor::Object;

pantalla::Pantalla pantallaFormulario{"nuevoIdioma"};

// What one opening of the form holds besides the form variables.
struct Formulario {
    motor::widgets::ScrollView scroll;
    Object lectura;        // the heading, the text to read and the record toggle, once a language is chosen
    Object estado;         // "GRABANDO" / "FINALIZADO"
    Object marcado, vacio;  // the certificate's two pictures
    // 0 or 1, sent to the server as that digit.
    int certificado = 0;
    // Where the reading block starts within the scroll content; nuevoIdioma sets it after laying
    // out the controls above, and alElegirIdioma reads it.
    double yLectura = 0;
};
// Reset both when the form opens and when it ends, so no tick or object passes from one opening to
// the next.
Formulario formulario;

// The description is what the row shows and the code is the id that the drop-down stores.
componente::Opciones opcionesDe(const filesqlite::Filas& filas) {
    componente::Opciones opciones;
    for (const auto& fila : filas) opciones.push_back({fila["C_DESCRIPCION"], fila["I_CODIGO"]});
    return opciones;
}

// `formulario.estado` exists only once alElegirIdioma has run, which also creates the toggle that
// leads here.
void mostrarEstado(const char* texto) {
    formulario.estado.setText(texto);
    formulario.estado.setVisible(true);
}

// Passed as a function to the listeners, so they get the form's view at the time of the touch.
motor::widgets::ScrollView listaFormulario() { return formulario.scroll; }

// One control for both directions: it stops a running recording and otherwise tries to start one.
// "GRABANDO" appears only after iniciar() has succeeded.
void alternarGrabacion() {
    Grabacion& g = grabacion();
    if (g.ruta().empty()) return;  // no file name could be made for this language
    if (g.grabando()) {
        g.detener();
        mostrarEstado("FINALIZADO");
    } else if (g.iniciar()) {
        mostrarEstado("GRABANDO");
    } else {
        icono::notificacion("No se ha podido iniciar la grabación.");
    }
}

// The heading, the text of the chosen language (kept in Base64) and the record toggle, ready
// for a recording into that language's file.
void alElegirIdioma(const std::string& codigo) {
    const std::string archivo = archivoGrabacion(menu_trab_prin::returncodigo(), codigo);
    // The path is set before the toggle is drawn. An empty path stands for a language without a
    // usable file name, and alternarGrabacion then does nothing, though the text is still shown.
    grabacion().preparar(archivo.empty() ? "" : motor::files::pathFor(archivo, motor::Directory::Documents));
    if (archivo.empty()) motor::log::event("Persona/AgregarIdioma", "recording-skipped", 0);

    // Choosing another language replaces the whole block, status text included, so a "FINALIZADO"
    // from the previous language doesn't remain.
    formulario.lectura.remove();
    Object g = formulario.lectura = motor::display::newGroup(formulario.scroll.content());
    const double f = fontsize;
    const double izquierda = limites::left() + 0.5 * f;
    const double ancho = motor::screen::visibleWidth() - f;
    double y = formulario.yLectura;
    txt::texto("Texto para leer", izquierda, y, ancho, std::nullopt, "left", 2, "M", std::nullopt, g);
    y += 0.7 * f;
    const std::string cifrado = filesqlite::ver_idiomasPorCodigo(codigo)["C_TEXTO_IDIOMA"];
    // A text that can't be decoded shows as empty, and the toggle is still drawn below it.
    Object texto = txt::texto(motor::codec::base64Decode(cifrado).value_or(""), izquierda, y, ancho, std::nullopt,
                              "left", 2, "L", std::nullopt, g);
    // Moves the centre down by half the height, so that the text's top edge stays at `y` however
    // many lines it takes.
    texto.setY(y + texto.height() / 2);
    texto.setId("texto_para_leer");
    y += texto.height() + 1.2 * f;
    icono::icono_grabacion(propiedades::centerX, y, 1.4 * f, g);
    button::botonInvisible(controlBotones::alSoltarEnLista(listaFormulario, alternarGrabacion), propiedades::centerX, y,
                           0.9 * f, 1.6 * f, g, "grabar_idioma");
    y += 1.3 * f;
    formulario.estado = txt::texto("", std::nullopt, y, ancho, std::nullopt, "center", 2, "M", "ED5A34", g);
    formulario.estado.setId("estado_grabacion");
    // Hidden until mostrarEstado has something to say.
    formulario.estado.setVisible(false);
    button::botonInvisible(nullptr, propiedades::centerX, y + f, 1, f, g, "");
}

void casillaCertificado(Object contenido, double y) {
    const double f = fontsize;
    const double x = limites::left() + 0.9 * f;
    formulario.vacio = icono::checkoff(x, y, 0.6 * f, contenido);
    formulario.marcado = icono::checkon(x, y, 0.6 * f, contenido);
    formulario.marcado.setVisible(false);
    formulario.certificado = 0;
    Object etiqueta = txt::texto("Tengo un certificado internacional", x + 0.6 * f, y, 7 * f, std::nullopt, "left", 2,
                                 "R", std::nullopt, contenido);
    // The touch area spans picture and label, from 0.4 lines left of the picture's centre to the
    // label's right end. With a fontsize of 40, x at 50 and a label ending at 274, it runs from 34
    // to 274, so it is 240 wide and centred on 154.
    const double ancho = etiqueta.x() + etiqueta.width() / 2 - (x - 0.4 * f);
    const auto alternar = [] {
        // Flips between 0 and 1; exactly one of the two pictures is shown afterwards.
        formulario.certificado = 1 - formulario.certificado;
        formulario.marcado.setVisible(formulario.certificado == 1);
        formulario.vacio.setVisible(formulario.certificado == 0);
    };
    button::botonInvisible(controlBotones::alSoltarEnLista(listaFormulario, alternar), x - 0.4 * f + ancho / 2, y,
                           ancho / 2, 1.1 * f, contenido, "certificado_idioma");
}

// Works only from the codes it is given and not from `formulario`, which has been reset by the
// time guardarIdioma calls this after leaving the form.
void subirGrabacion(const std::string& persona, const std::string& idioma) {
    const std::string archivo = archivoGrabacion(persona, idioma);
    if (archivo.empty()) {
        motor::log::event("SubirIdioma.php", "skipped", 0);
        return;
    }
    // Only a whole file goes: a recording still being completed is waited for.
    grabacion().trasCompletar([persona, idioma, archivo] {
        // `archivo` is the local name, ending in .aif or .wav, while the last argument is the .mp3
        // name it is uploaded under.
        registro_trab::send_file_other(persona, persona, "SubirIdioma.php", "Grabacion",
                                       registro_trab::TipoMedio::Grabacion, archivo,
                                       nombreEnvioGrabacion(persona, idioma));
    });
}

// Checks the language first and then the level, and sends nothing while either is missing. The
// recording is not checked: the language can be saved without one.
bool guardarIdioma(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    const std::string idioma = valoresFormulario::texto("respuesta2");
    const std::string nivel = valoresFormulario::texto("codigoNivel");
    if (idioma.empty()) {
        icono::notificacion("Debes elegir el idioma.");
        return true;
    }
    if (nivel.empty()) {
        icono::notificacion("Debes elegir el nivel del idioma.");
        return true;
    }
    // Read once and captured, so the upload uses the person code held when the save was sent, even
    // if the reply comes later.
    const std::string persona = menu_trab_prin::returncodigo();
    PeticionServidor::enviar(
        {.ruta = "Persona/AgregarIdioma",
         .campos = {{"codigo_rol", menu_trab_prin::returncodigo_rol()},
                    {"codigoIdioma", idioma},
                    {"codigoNivel", nivel},
                    {"certificado", std::to_string(formulario.certificado)}},
         .estilo = PeticionServidor::Estilo::FlagNoFalso},
        [vigente = pantallaFormulario.vigente(), persona, idioma](const PeticionServidor::Respuesta& r) {
            // Without a JSON reply the form stays as it was, recording included.
            if (r.resultado != PeticionServidor::Resultado::Exito &&
                r.resultado != PeticionServidor::Resultado::FalloEstado)
                return;
            // A refusal has shown the server's text; the language's recording goes all the same.
            grabacion().detener();
            // Only leaving depends on the form still being open. The upload below runs either way,
            // so a worker who went back before the reply still has the recording sent.
            if (vigente()) pantallaFormulario.salirA(visualizacionIdiomas);
            subirGrabacion(persona, idioma);
        });
    return true;
}

}  // namespace

// Person 12 and language 3 give "Grabacion12-3.aif" on iOS and "Grabacion12-3.wav" elsewhere.
// Callers test for "" before they use the name.
std::string archivoGrabacion(const std::string& codigoPersona, const std::string& codigoIdioma) {
    if (!motor::files::isPlainDigits(codigoPersona) || !motor::files::isPlainDigits(codigoIdioma)) return "";
    return "Grabacion" + codigoPersona + "-" + codigoIdioma + (motor::device::isIOS() ? ".aif" : ".wav");
}

// Makes the same digit checks as archivoGrabacion, so the two names are empty for the same codes;
// person 12 and language 3 give "Grabacion12-3.mp3".
std::string nombreEnvioGrabacion(const std::string& codigoPersona, const std::string& codigoIdioma) {
    if (!motor::files::isPlainDigits(codigoPersona) || !motor::files::isPlainDigits(codigoIdioma)) return "";
    return "Grabacion" + codigoPersona + "-" + codigoIdioma + ".mp3";
}

// Wraps the general drop-down. The value passed to its callback is ignored and the id is read back
// from "respuesta2", so `alElegir` gets exactly what guardarIdioma will read later.
motor::Object crearcombo2(const componente::Opciones& opciones, double x, double y, const std::string& placeholder,
                          double ancho, motor::widgets::ScrollView scroll,
                          std::function<void(const std::string& id)> alElegir) {
    return componente::crearcombo(opciones, x, y, placeholder, {}, ancho, scroll.content(), "respuesta2",
                                  [alElegir = std::move(alElegir)](const motor::Value&) {
                                      if (alElegir) alElegir(valoresFormulario::texto("respuesta2"));
                                  });
}

// The order matters: old state is cleared first, then the scroll view is made, and only then the
// controls that are inserted into its content or copy its handle.
void nuevoIdioma() {
    Object g = pantallaFormulario.abrir();
    // Leaving the form, whichever way, lets the microphone go, and the form's objects with it.
    pantallaFormulario.alTerminar([] {
        grabacion().detener();
        formulario = {};
    });
    formulario = {};
    grabacion().preparar("");
    // Form variables outlive the form's objects; a choice left from an earlier opening would pass
    // the checks in guardarIdioma although the drop-downs show their placeholders.
    valoresFormulario::remove("respuesta2");
    valoresFormulario::remove("codigoNivel");

    const double arriba = comun::marco(
        g, "volver_nuevo_idioma", visualizacionIdiomas,
        "Ingresa los datos sobre el nuevo idioma que deseas agregar y después haz una grabación de tu voz leyendo el "
        "texto que encontrarás a continuación:");
    // The view ends 0.8 lines above the button's centre, so the list doesn't run beneath "Guardar
    // idioma".
    formulario.scroll = comun::scroll(g, arriba, comun::yBotonInferior() - 0.8 * fontsize, "scroll_nuevo_idioma");
    Object contenido = formulario.scroll.content();
    const double f = fontsize;
    const double ancho = 0.9 * motor::screen::visibleWidth();
    double y = 0.8 * f;
    crearcombo2(opcionesDe(filesqlite::ver_idiomas()), propiedades::centerX, y, "Idioma", ancho, formulario.scroll,
                alElegirIdioma);
    y += 1.6 * f;
    componente::crearcombo(opcionesDe(filesqlite::ver_niveles()), propiedades::centerX, y, "Nivel", {}, ancho,
                           contenido, "codigoNivel");
    y += 1.5 * f;
    casillaCertificado(contenido, y);
    // With a fontsize of 40 the drop-downs are at 32 and 96, the certificate at 156 and the
    // reading block starts at 204.
    formulario.yLectura = y + 1.2 * f;

    // Goes into the group and not into the scroll content, so it keeps its place at the foot while
    // the form scrolls.
    button::BtnVerdeTexto(propiedades::centerX, comun::yBotonInferior(), g, "guardar_idioma", guardarIdioma,
                          "Guardar idioma", 0.85 * motor::screen::safeWidth());
}

}  // namespace fichaIdiomas
