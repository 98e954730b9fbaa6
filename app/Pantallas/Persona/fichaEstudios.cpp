/*
 * Shows the worker's studies and takes in a new one through a form. The list screen offers the
 * button that opens the form; the form's fields write into named form variables, which are
 * gathered into an Estudio when the save button is released, checked, and sent. Saving and the
 * form's back arrow both name the list as their destination. The variables are shared state
 * outside this code, so the form has to empty them each time it opens.
 */
#include "Pantallas/Persona/fichaEstudios.h"

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Vista/Componentes/componente.h"
#include "Vista/icono.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "propiedades.h"

namespace fichaEstudios {
namespace {

using motor::Object;

pantalla::Pantalla pantallaLista{"visualizacionEstudios"};
pantalla::Pantalla pantallaFormulario{"nuevosEstudios"};

const char* const kTitulo = "Estudios";
const char* const kIntro =
    "Agrega todos los cursos, carreras o técnicos que has tomado para que el negocio conozca más de ti.";
// The form variable of the level drop-down: this form's alone, emptied when it opens.
const char* const kNivel = "fichaEstudios.nivel_escolaridad";

// The values fill Estudio by position, and the first three are all strings, so swapping two would
// compile and send them under the wrong names. The "Inicio" and "Fin" given to leerFecha are the
// same suffixes given to filaFecha when the form is drawn.
Estudio leerFormulario() {
    const auto v = valoresFormulario::texto;
    return {v("titulo_input"),          v("TextInstitucion"), v("TextCiudad"),
            hojaDeVida::leerFecha("Inicio"), hojaDeVida::leerFecha("Fin"), nivelElegido(),
            v("observaciones_input")};
}

void guardar(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return;
    Estudio s = leerFormulario();
    // Everything is checked before the request is built. The dereference of s.nivel further down
    // relies on this, since comprobar refuses a study without a level.
    if (auto error = comprobar(s, hojaDeVida::anioActual())) {
        icono::notificacion(*error);
        return;
    }
    hojaDeVida::guardar(pantallaFormulario, "Persona/AgregarEstudio",
                        {{"codigo_rol", menu_trab_prin::codigo_rol_persona, true},
                         {"titulo_input", s.titulo},
                         {"TextInstitucion", s.institucion},
                         {"codigo_ciudad", s.ciudad},
                         {"fecha_inicio", hojaDeVida::fechaEnviada(s.inicio)},
                         {"fecha_fin", hojaDeVida::fechaEnviada(s.fin)},
                         {"nivel_escolaridad", *s.nivel},
                         {"observaciones_input", hojaDeVida::oBlanco(s.descripcion)}},
                        visualizacionEstudios);
}

}  // namespace

// The second text of each pair is the code sent to the server, and it does not follow the
// position: " Maestria" is ninth but sends "10". The list is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const componente::Opciones& nivel_escolaridad() {
    static const componente::Opciones kNiveles = {
        {" Primaria", "1"},     {" Bachillerato académico", "2"}, {" Bachillerato técnico", "3"},
        {" Bachillerato normalista", "4"}, {" Tecnólogo", "5"},    {" Técnico", "6"},
        {" Universitario", "7"}, {" Especializado", "8"},          {" Maestria", "10"},
        {" Doctorado", "11"}};
    return kNiveles;
}

// The variable is removed, not set to an empty text, and before the drop-down is made, so a level
// chosen on an earlier visit is not taken for a choice in this one.
Object crearcombo(double x, double y, double ancho, Object parent) {
    valoresFormulario::remove(kNivel);
    return componente::crearcombo(nivel_escolaridad(), x, y, "Nivel de escolaridad", {}, ancho, parent, kNivel, {}, true);
}

// An absent variable means that no level has been chosen, and it is reported as none before any
// text is read.
std::optional<std::string> nivelElegido() {
    if (!valoresFormulario::get(kNivel)) return std::nullopt;
    return valoresFormulario::texto(kNivel);
}

// Stops at the first failure, so a form with neither title nor level reports only the title. The
// current year comes in as an argument, so the function reads no clock itself. An empty
// description passes, as does one whose size is exactly kMaxDescripcion.
std::optional<std::string> comprobar(const Estudio& s, int anioActual) {
    if (s.titulo.empty()) return "El campo de titulo se encuentra vacío.";
    if (s.institucion.empty()) return "Debes elegir una Institución.";
    if (s.ciudad.empty()) return "Debes digitar la ciudad de estudio.";
    if (auto error = hojaDeVida::comprobarFechas(s.inicio, s.fin, anioActual)) return error;
    if (!s.nivel || s.nivel->empty()) return "Debes elegir el nivel de escolaridad.";
    if (s.descripcion.size() > hojaDeVida::kMaxDescripcion) return hojaDeVida::kDescripcionLarga;
    return std::nullopt;
}

void visualizacionEstudios() {
    const hojaDeVida::Marco m =
        hojaDeVida::marco(pantallaLista, kTitulo, kIntro, fichaPerfil::fichaDePerfil, "volver_estudios", "scroll_estudios");
    hojaDeVida::cargarLista(pantallaLista, m,
                            {.bloque = "ESTUDIOS",
                             .columnaConteo = "INSTITUCION",
                             .tarjeta = componente::fichaEstudio,
                             .idBoton = "agregar_estudio",
                             .etiquetaBoton = "Agregar un nuevo estudio",
                             .formulario = nuevosEstudios});
}

// Rows are placed by hand in multiples of fontsize, so adding one means moving those below it.
// With fontsize 40 the three text fields are placed at 36, 92 and 148, the level at 204 and the
// date rows at 256 and 336.
void nuevosEstudios() {
    const double f = fontsize;
    const hojaDeVida::Marco m = hojaDeVida::marco(pantallaFormulario, kTitulo, kIntro, visualizacionEstudios,
                                                  "volver_nuevo_estudio", "scroll_nuevo_estudio");
    // The experience form uses several of these names too, among them the city, the dates and the
    // description, so text typed there could otherwise turn up here. The level is missing from the
    // list because crearcombo clears it.
    for (const char* v : {"titulo_input", "TextInstitucion", "TextCiudad", "dia_inputInicio", "mes_inputInicio",
                          "year_inputInicio", "dia_inputFin", "mes_inputFin", "year_inputFin", "observaciones_input"})
        valoresFormulario::set(v, std::string());
    hojaDeVida::campo(m, 0.9 * f, "titulo_estudio", "Titulo obtenido", "titulo_input");
    hojaDeVida::campo(m, 2.3 * f, "institucion_estudio", "Institución", "TextInstitucion");
    hojaDeVida::campo(m, 3.7 * f, "ciudad_estudio", "Ciudad", "TextCiudad");
    crearcombo(propiedades::centerX, 5.1 * f, m.anchoCampos, m.scroll.object());
    hojaDeVida::filaFecha(m, 6.4 * f, "Fecha de inicio", "Inicio", "inicio_estudio");
    const hojaDeVida::CamposFecha fin = hojaDeVida::filaFecha(m, 8.4 * f, "Fecha de fin", "Fin", "fin_estudio");
    // The listener keeps its own copy of the end date's fields, since it runs on taps made after
    // this function has returned.
    hojaDeVida::casilla(m, 10.6 * f, "Actualmente estudio aquí", "actualmente_estudio",
                        [fin](bool marcada) { hojaDeVida::llenarFechaFin(fin, marcada); });
    const double abajo = hojaDeVida::cajaDescripcion(m, 11.5 * f, "descripcion_estudio",
                                                     "Escribe aquí la descripción de tu experiencia académica.",
                                                     "observaciones_input");
    // The end of the content follows the description box's returned lower edge, so it moves along
    // with the box.
    hojaDeVida::finContenido(m, abajo + 0.3 * f);
    hojaDeVida::botonInferior(m, "guardar_estudio", "Guardar", guardar);
}

bool listaVisible() { return pantallaLista.visible(); }
bool formularioVisible() { return pantallaFormulario.visible(); }

}  // namespace fichaEstudios
