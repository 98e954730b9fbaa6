// Step 3: birth date, self-presentation, civil state, areas of work (the checklist), the main and
// the frequent location (the map picker) and the occupation; its acceptance opens the terms page.
#include "Pantallas/Persona/fichaActividad.h"
#include "Pantallas/Persona/registroVidizuv/marco.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/crearcombo.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "menu_trab_prin/campos.h"
#include "motor/codec/json.h"
#include "propiedades.h"

namespace registroVidizuv {
namespace {

using motor::Object;
using UbicacionObrix::DatosUbicacion;

// Shared by the button and the reply's callback, both of which run after `terceraPantalla` has
// returned.
pantalla::Pantalla pasoTres{"registroVidizuv_3"};

// Compared with the label's text in `datos`, so it must match letter for letter what the checklist
// writes there; otherwise the step would never count the areas as saved.
constexpr const char* kAreaEditada = "Area Editada";

const componente::Opciones kEstadosCiviles = {{" Soltero/a", "S"}, {" Casado/a", "C"}, {" Viudo/a", "V"},
                                              {" Unión libre", "U"}, {" Separado/a", "P"}};
// The code "E" is more than a value to send: the drop-down shows the institution field for it,
// `revisarTercera` then demands a text and `siguiente` sends it. A new code here would need none
// of that.
const componente::Opciones kActividades = {{" Estudio", "E"}, {" Trabajo", "T"}, {" Estoy desempleado/a", "B"}};

// One record per location row, handed to the map picker at each opening of its row.
DatosUbicacion UbicacionPrincipal;
// Both records stay at file level because the rows' listeners and `siguiente` use them long after
// the screen is drawn. They are dereferenced unchecked, so `terceraPantalla` must fill them first.
DatosUbicacion UbicacionFrecuente;
// The areas row's label: it reads "Area Editada" once the checklist has saved.
Object etiquetaAreas;

std::string valor(const char* nombre) { return valoresFormulario::texto(nombre); }

// A row of the step: outlined, its picture at the left, the label, the arrow at the right. A drag
// goes to the list; a release runs the row.
Object fila(const marco::Paso& p, double y, const std::string& texto, bool esArea, const std::string& id,
            std::function<void(Object etiqueta)> abrir) {
    const double f = fontsize;
    Object contenido = p.scroll.content();
    const double izquierda = propiedades::centerX - p.ancho / 2;
    icono::RectanguloRedondeadoRojo(propiedades::centerX, y, contenido);
    if (esArea)
        icono::icono_area(izquierda + 0.5 * f, y, 0.5, contenido);
    else
        icono::icono_direccion_naranja(izquierda + 0.5 * f, y, 0.5, contenido);
    // The text gives up 2 fontsize of the row's width: one at the left for the picture and one at
    // the right for the arrow.
    Object etiqueta = txt::texto(texto, izquierda + 1.0 * f, y, p.ancho - 2.0 * f, std::nullopt, "left", 1, "R",
                                 "grisClaro", contenido);
    etiqueta.setId(id + "_texto");
    icono::icono_Flecha_siguiente(izquierda + p.ancho - 0.5 * f, y, 0, contenido);
    auto scroll = p.scroll;
    // Added last, so it lies over the picture, the label and the arrow and takes the touch
    // wherever the row is pressed.
    button::botonInvisible(
        [scroll, etiqueta, abrir = std::move(abrir)](const motor::TouchEvent& e) {
            // Once the list has taken over a drag, the listener leaves early and the release
            // doesn't open the row.
            if (scroll.takeFocusIfDragged(e, button::umbralArrastre)) return true;
            if (e.phase == motor::Phase::Ended) abrir(etiqueta);
            return true;
        },
        propiedades::centerX, y, p.ancho / 2, 1.1 * f, contenido, id);
    // The label goes back to the caller because its text can carry state, as the areas row's does.
    return etiqueta;
}

// Gathers the step from three places: the form values, the areas label and the two location
// records. A location counts as marked once its record has a LONGITUD. The label is asked whether
// it is alive before its text is read, since the handle can outlast the drawn row.
DatosTercera datos() {
    return {.dia = valor("dia_input"),
            .mes = valor("mes_input"),
            .anio = valor("year_input"),
            .descripcion = valor("descripcion_input"),
            .estadoCivil = valor("estado_input"),
            .areasGuardadas = etiquetaAreas.alive() && etiquetaAreas.text() == kAreaEditada,
            .principalMarcada = PeticionServidor::presente(*UbicacionPrincipal, "LONGITUD"),
            .frecuenteMarcada = PeticionServidor::presente(*UbicacionFrecuente, "LONGITUD"),
            .actividad = valor("actividad_input"),
            .institucion = valor("TextInstitucion")};
}

// Works on one snapshot of the values, so what was checked is what is sent. The records are
// encoded at the press as well, and a place changed later isn't in this page.
void siguiente() {
    const DatosTercera d = datos();
    if (auto falla = revisarTercera(d)) {
        marco::avisar(*falla);
        return;
    }
    // The institution goes only with "E". After typing one and then switching to "T", the text is
    // still in TextInstitucion, but "0" is sent.
    marco::enviarPagina("Persona/IngresarDatosRegistro3",
                        {{"terminos", "0"},
                         {"c_actividad", d.actividad},
                         {"perfil_profesional", d.descripcion},
                         // As typed: 7, 3 and 1990 go as 1990-3-7.
                         {"fecha_nacimiento", d.anio + "-" + d.mes + "-" + d.dia},
                         {"tipo_novedad", "2"},
                         {"codigo_institucion", d.actividad == "E" ? d.institucion : "0"},
                         {"estado_civil", d.estadoCivil},
                         {"codigo_persona", ::codigo_persona, true},
                         {"DatosUbicacionP", motor::codec::encodeJson(*UbicacionPrincipal)},
                         {"DatosUbicacionF", motor::codec::encodeJson(*UbicacionFrecuente)}},
                        "", [vigente = pasoTres.vigente()](const motor::Json&) {
                            // Moves on only while this step is still the current screen; a late
                            // acceptance has no further effect.
                            if (vigente()) pasoTres.salirA(terminosycondiciones);
                        });
}

}  // namespace

void terceraPantalla() {
    for (const char* v : {"dia_input", "mes_input", "year_input", "descripcion_input", "estado_input",
                          "actividad_input", "TextInstitucion"})
        valoresFormulario::set(v, std::string());
    // Fresh records for each visit, so a place chosen in an earlier sign-up is neither counted as
    // marked nor sent with this one.
    UbicacionPrincipal = UbicacionObrix::nuevoRegistro();
    UbicacionFrecuente = UbicacionObrix::nuevoRegistro();
    marco::Paso p = marco::abrir(pasoTres, 3, "¡Cuéntanos más de ti!", "Así sabremos qué ofertas se ajustan a tu perfil",
                                 siguiente);
    const double f = fontsize;
    const double x = propiedades::centerX;
    const double izquierda = x - p.ancho / 2;
    Object contenido = p.scroll.content();
    Object lista = p.scroll.object();
    double y = p.y;

    txt::texto("Fecha de nacimiento (dd/mm/aaaa)", izquierda, y, p.ancho, std::nullopt, "left", 16, "M", "grisClaro",
               contenido);
    y += 1.1 * f;
    // Three equal fields share the width less one fontsize, which makes two gaps of half a
    // fontsize. With width 640, fontsize 40 and x 384, each is 200 wide, the centres are 164, 384
    // and 604, and the gaps are 20.
    const double anchoFecha = (p.ancho - f) / 3;
    const struct {
        const char* var;
        const char* placeholder;
        double x;
    } fecha[] = {{"dia_input", "  Día", izquierda + anchoFecha / 2},
                 {"mes_input", "  Mes", x},
                 {"year_input", "  Año", izquierda + p.ancho - anchoFecha / 2}};
    // The three fields share one y; only after the loop does `y` move on to the next row.
    for (const auto& c : fecha)
        input::textField(lista, c.x, y, c.var, c.placeholder, std::string("number"), c.var, std::nullopt, false,
                         anchoFecha, {}, lista);
    y += 1.1 * f;

    // For the box `y` is the top edge, while for the other rows it is the centre; hence the half
    // height added here and the full height added afterwards.
    const double altoCaja = 3 * f;
    input::textFieldBox(lista, x, y + altoCaja / 2, altoCaja, p.ancho, 1, std::nullopt, "R", {}, "descripcion_input",
                        "Preséntate en un párrafo (esto lo leerán los negocios)", std::nullopt, "descripcion_input");
    y += altoCaja + 1.1 * f;

    // The civil state's place is kept for later and the rows go on beneath it.
    const double yEstado = y;
    y += 1.5 * f;
    // The returned label is kept because `datos` reads from it whether the checklist was saved.
    // The person code is read when the row is tapped, not when it is drawn.
    etiquetaAreas = fila(p, y, "Área de desempeño", true, "registro_areas", [](Object etiqueta) {
        fichaActividad::visualizacionActividad(etiqueta, ::codigo_persona, true);
    });
    y += 1.5 * f;
    fila(p, y, "Dirección", false, "registro_direccion", [](Object etiqueta) {
        // Called before the picker opens, as the user may come straight from typing in a field.
        // The areas row doesn't do this.
        propiedades::listenerKeyboard();
        UbicacionObrix::VisualizarUbicacion(UbicacionPrincipal, etiqueta);
    });
    y += 1.5 * f;
    // Same picker as the row above, but with its own record and its own label, so the two places
    // can't overwrite each other.
    fila(p, y, "¿En dónde pasas más tiempo?", false, "registro_frecuente", [](Object etiqueta) {
        propiedades::listenerKeyboard();
        UbicacionObrix::VisualizarUbicacion(UbicacionFrecuente, etiqueta);
    });
    // The occupation takes the last row: its institution field appears 1.5 fontsize further down,
    // where no other row stands.
    y += 1.5 * f;
    // Drawn last, so their open lists lie over what stands beneath them.
    crearcombo(kActividades, x, y, "A qué te dedicas", {}, p.ancho, lista, "actividad_input");
    // Made after the occupation's drop-down, which stands 6 fontsize lower and would otherwise be
    // drawn over this list.
    componente::crearcombo(kEstadosCiviles, x, yEstado, "Estado civil", {}, p.ancho, lista, "estado_input");
}

}  // namespace registroVidizuv
