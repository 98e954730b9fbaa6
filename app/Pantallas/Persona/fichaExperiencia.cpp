/*
 * Shows the worker's job experience and takes in a new entry through a form. The path is a loop:
 * the list's button opens the form, the form's named variables are read into an Experiencia when
 * the save button is released, and an entry that passes the checks is sent with the list as the
 * next screen. The form variables outlive a visit and so does the industry mark, so opening the
 * form resets them all before drawing its rows.
 */
#include "Pantallas/Persona/fichaExperiencia.h"

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Vista/Componentes/componente.h"
#include "Vista/icono.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"

namespace fichaExperiencia {
namespace {

pantalla::Pantalla pantallaLista{"visualizacionExperiencia"};
pantalla::Pantalla pantallaFormulario{"nuevaExperiencia"};

const char* const kTitulo = "Experiencia";
const char* const kIntro =
    "Agrega toda experiencia laboral que consideres es valiosa que los negocios sepan. Obrix se encargará de "
    "validar estas referencias.";

// Kept at file scope because the checkbox's listener writes it after nuevaExperiencia has
// returned, and industria() reads it from outside.
bool marcaIndustria = false;

// The values fill Experiencia by position, and most are strings, so a swap would go unnoticed by
// the compiler. Each date is gathered from three variables, day, month and year, found by the
// suffix "Inicio" or "Fin".
Experiencia leerFormulario() {
    const auto v = valoresFormulario::texto;
    return {v("cargo_input"),         hojaDeVida::leerFecha("Inicio"), hojaDeVida::leerFecha("Fin"),
            v("nombreNegocio_input"), v("jefe_input"),                 v("jefeEmail_input"),
            v("jefeTelefono_input"),  v("TextCiudad"),                 v("observaciones_input")};
}

// Acts only when the touch ends, so one tap sends one request and the earlier phases do nothing. A
// failed check shows its message and returns, leaving the form open with what was typed.
void guardar(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return;
    const Experiencia x = leerFormulario();
    if (auto error = comprobar(x, hojaDeVida::anioActual())) {
        icono::notificacion(*error);
        return;
    }
    // Here each value travels under a name, so the order may differ from that of Experiencia. The
    // description and the boss's e-mail go through oBlanco because comprobar lets both be empty.
    hojaDeVida::guardar(pantallaFormulario, "Persona/AgregarExperiencia",
                        {{"codigo_rol", menu_trab_prin::codigo_rol_persona, true},
                         {"cargo_input", x.cargo},
                         {"nombreNegocio_input", x.negocio},
                         {"jefe_input", x.jefe},
                         {"fecha_inicio", hojaDeVida::fechaEnviada(x.inicio)},
                         {"fecha_fin", hojaDeVida::fechaEnviada(x.fin)},
                         {"jefeTelefono_input", x.jefeTelefono},
                         {"observaciones_input", hojaDeVida::oBlanco(x.descripcion)},
                         {"jefeEmail_input", hojaDeVida::oBlanco(x.jefeEmail)},
                         {"codigo_ciudad", x.ciudad}},
                        visualizacionExperiencia);
}

}  // namespace

// The checks follow the form from top to bottom, which is why the dates come second here. With a
// valid position and dates but neither business nor city, the worker is told about the business
// first. The boss's e-mail is not checked, as its field is marked optional; the phone is only
// required not to be empty.
std::optional<std::string> comprobar(const Experiencia& x, int anioActual) {
    if (x.cargo.empty()) return "El campo de cargo se encuentra vacío.";
    if (auto error = hojaDeVida::comprobarFechas(x.inicio, x.fin, anioActual)) return error;
    if (x.negocio.empty()) return "El campo de nombre del negocio se encuentra vacío.";
    if (x.jefe.empty()) return "El campo de jefe del negocio se encuentra vacío.";
    if (x.jefeTelefono.empty()) return "El campo de telefono del negocio se encuentra vacío.";
    if (x.ciudad.empty()) return "Debes digitar la ciudad de estudio.";
    if (x.descripcion.size() > hojaDeVida::kMaxDescripcion) return hojaDeVida::kDescripcionLarga;
    return std::nullopt;
}

// The form is handed over as a function to be opened by the add button, while the back arrow leads
// to the profile.
void visualizacionExperiencia() {
    const hojaDeVida::Marco m = hojaDeVida::marco(pantallaLista, kTitulo, kIntro, fichaPerfil::fichaDePerfil,
                                                  "volver_experiencia", "scroll_experiencia");
    hojaDeVida::cargarLista(pantallaLista, m,
                            {.bloque = "EXPERIENCIA",
                             .columnaConteo = "CARGO",
                             .tarjeta = componente::fichaExperiencia,
                             .idBoton = "agregar_experiencia",
                             .etiquetaBoton = "Agregar nueva experiencia",
                             .formulario = nuevaExperiencia});
}

// The order matters: variables and mark are reset first, then the rows are drawn, and the
// content's end is set once the last box's lower edge is known. Rows are placed by hand in
// multiples of fontsize: with 40, the position is at 36, the date rows at 88 and 168, and the
// business name at 304.
void nuevaExperiencia() {
    const double f = fontsize;
    const hojaDeVida::Marco m = hojaDeVida::marco(pantallaFormulario, kTitulo, kIntro, visualizacionExperiencia,
                                                  "volver_nueva_experiencia", "scroll_nueva_experiencia");
    // These names must match the ones leerFormulario reads and the suffixes given to filaFecha.
    // The studies form shares the city, date and description names, so what was typed there could
    // otherwise appear here.
    for (const char* v : {"cargo_input", "dia_inputInicio", "mes_inputInicio", "year_inputInicio", "dia_inputFin",
                          "mes_inputFin", "year_inputFin", "nombreNegocio_input", "jefe_input", "jefeEmail_input",
                          "jefeTelefono_input", "TextCiudad", "observaciones_input"})
        valoresFormulario::set(v, std::string());
    // Without this the mark from an earlier visit would still count, although the worker has not
    // touched the new checkbox.
    marcaIndustria = false;
    hojaDeVida::campo(m, 0.9 * f, "cargo_experiencia", "Escriba aquí el cargo", "cargo_input");
    hojaDeVida::filaFecha(m, 2.2 * f, "Fecha de inicio", "Inicio", "inicio_experiencia");
    const hojaDeVida::CamposFecha fin = hojaDeVida::filaFecha(m, 4.2 * f, "Fecha de fin", "Fin", "fin_experiencia");
    // The listener holds a copy of the end date's fields and passes them on at each change, with
    // the new state of the box. It is the date, not the tick, that leerFormulario reads.
    hojaDeVida::casilla(m, 6.4 * f, "Actualmente trabajo aquí", "actualmente_experiencia",
                        [fin](bool marcada) { hojaDeVida::llenarFechaFin(fin, marcada); });
    hojaDeVida::campo(m, 7.6 * f, "negocio_experiencia", "Nombre del negocio", "nombreNegocio_input");
    hojaDeVida::campo(m, 9.0 * f, "jefe_experiencia", "Nombre jefe inmediato", "jefe_input");
    hojaDeVida::campo(m, 10.4 * f, "email_jefe_experiencia", "Email jefe inmediato (opcional)", "jefeEmail_input",
                      "email");
    hojaDeVida::campo(m, 11.8 * f, "telefono_jefe_experiencia", "Teléfono jefe inmediato", "jefeTelefono_input",
                      "number");
    hojaDeVida::campo(m, 13.2 * f, "ciudad_experiencia", "Ciudad", "TextCiudad");
    hojaDeVida::casilla(m, 14.6 * f, "Esta experiencia está relacionada con trabajo en la industria",
                        "industria_experiencia", [](bool marcada) { marcaIndustria = marcada; });
    const double abajo = hojaDeVida::cajaDescripcion(m, 15.6 * f, "descripcion_experiencia",
                                                     "Escribe aquí la descripción de tu experiencia en este cargo",
                                                     "observaciones_input");
    hojaDeVida::finContenido(m, abajo + 0.3 * f);
    hojaDeVida::botonInferior(m, "guardar_experiencia", "Guardar", guardar);
}

bool listaVisible() { return pantallaLista.visible(); }
bool formularioVisible() { return pantallaFormulario.visible(); }
// Gives the mark as last set by the checkbox; it is false from the start and again after each
// opening of the form.
bool industria() { return marcaIndustria; }

}  // namespace fichaExperiencia
