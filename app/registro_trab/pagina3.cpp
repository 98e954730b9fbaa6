// Page 3: birth date, marital status, profile text, areas, occupation (with the institution while
// studying), the two locations on the map picker, the health proof and the terms. "Finalizar"
// is finalizar.cpp.
#include "AgregarAreas.h"
#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "Vista/button.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/media/photo_picker.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "motor/widgets/check_box.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "registro_trab/estado.h"
#include "registro_trab/reglas.h"
#include "terminosycondicionespdf.h"

namespace registro_trab {
namespace {

// The code after each text is what goes out as "estado_civil".
const std::vector<Opcion> kEstadosCiviles = {
    {" Soltero/a", "S"}, {" Casado/a", "C"}, {" Viudo/a", "V"}, {" Unión libre", "U"}, {" Separado/a", "P"}};
// The code "E" is also tested when the list closes: it brings up the institution's field.
const std::vector<Opcion> kActividades = {{" Estudio", "E"}, {" Trabajo", "T"}, {" Estoy desempleado/a", "B"}};

// Rows of the page by position (their order top to bottom).
enum FilaPagina3 : std::size_t { kFecha, kCivil, kPerfil, kArea, kActividad };

// Works out the shift of each row from what is open now and slides them all. The pointers are
// tested because a list may not have been built yet.
void recolocarPagina3(double ms) {
    const bool civil = estado.comboCivil && estado.comboCivil->abierto;
    const bool actividad = estado.comboActividad && estado.comboActividad->abierto;
    recolocar(estado.filas3,
              [civil, actividad](std::size_t i) {
                  // The marital list pushes everything below it by 290: the profile goes from 640
                  // to 930.
                  double d = civil && i > kCivil ? 290 : 0;
                  // Rows below the occupation make room for its open list, 170, or for the
                  // institution's field, 100, not for both, as opening the list removes the field.
                  // The main address at 1040 goes to 1210 or to 1140.
                  if (i > kActividad) d += actividad ? 170 : estado.institucion ? 100 : 0;
                  return d;
              },
              ms, false);
}

// A page-3 field rule: the label, or the alert (no title) and the field emptied.
std::function<void(componente::CampoRegistro&)> regla(std::function<Juicio(const std::string&)> juzgar) {
    // Turns a rule that only judges a text into one that acts on a field. The judging function is
    // captured by value, so it outlives this call.
    return [juzgar](componente::CampoRegistro& c) {
        const Juicio j = juzgar(c.texto());
        if (!j.alerta) {
            c.mostrarTal(j.etiqueta);
            return;
        }
        alerta("", *j.alerta);
        // Emptying the field means that "Finalizar" finds no value there instead of a rejected
        // one.
        c.vaciar();
    };
}

// Lays the caption above three narrow fields for day, month and year. Each has its own rule;
// finalizar puts the three together as one date.
void campoFecha(motor::Object fila) {
    motor::Object icono = motor::display::newImage(fila, "Imagenes/icono_calendario.png");
    icono.setScale(0.6);
    icono.setPosition(izquierdaFila() + 20, 0);
    motor::Object t = propiedades::crear_texto("Fecha de nacimiento (dd/mm/aaaa)", propiedades::fuente_l, 28, 0, 0, "left",
                                               izquierdaFila() + 55, 0, fila);
    t.setAnchor(0, 0.5);
    // On a narrow screen the caption's size gives way so it keeps to the row.
    const double cabe = anchoFila() - 55;
    // The size shrinks in proportion: with 565 available, a caption 600 wide at size 28 drops to
    // about 26.4.
    if (t.width() > cabe) t.setFontSize(t.fontSize() * cabe / t.width());
    // Three fields and two gaps of 20 must fit the row. A row of 620 allows 193, so 130 is used; a
    // row of 400 gives (400 - 40) / 3 = 120.
    const double ancho = std::min(130.0, (anchoFila() - 40) / 3);
    const double paso = ancho + 20;
    // The year is taken once, as the page is drawn, and handed to the year's rule, which therefore
    // needs no clock of its own.
    const int anioInicio = motor::clock::startSnapshot().year;
    estado.dia = componente::crearCampoRegistro(fila, izquierdaFila(), 75, ancho, "Día", "dia_nacimiento",
                                                "number", false, 65, 20);
    estado.dia->regla = regla(reglaDia);
    estado.mes = componente::crearCampoRegistro(fila, izquierdaFila() + paso, 75, ancho, "Mes",
                                                "mes_nacimiento", "number", false, 65, 20);
    estado.mes->regla = regla(reglaMes);
    estado.anio = componente::crearCampoRegistro(fila, izquierdaFila() + 2 * paso, 75, ancho, "Año",
                                                 "year_nacimiento", "number", false, 65, 20);
    estado.anio->regla = regla([anioInicio](const std::string& texto) { return reglaAnio(texto, anioInicio); });
}

// A taller field for the profile text. Its rule reacts only when the text is longer than
// kLargoPerfil; an empty one is left alone here.
void campoPerfil(motor::Object fila) {
    estado.perfil = componente::crearCampoRegistro(fila, izquierdaFila(), 0, anchoFila(),
                                                   "Escribe en un párrafo tu perfil", "c_perfil", "default", false, 200, 20,
                                                   true);
    estado.perfil->etiqueta.setFill(0.5, 0.5, 0.5);
    estado.perfil->regla = [](componente::CampoRegistro& c) {
        if (c.texto().size() <= kLargoPerfil) return;
        // The text stays in the box; "Finalizar" sends what it holds.
        c.mostrarTal("");
        alerta("", "Realiza una descripción más corta");
    };
}

// The older checklist lies over the wizard and saves the areas itself; what it saves goes into
// AreaObrix, which the wizard does not read. Its "main" is the wizard shown again as it stands.
void buscar_area() {
    propiedades::listenerKeyboard();
    // What an earlier visit returned is handed in again, and the callback replaces it with the new
    // areas.
    AgregarAreas::main({[](const motor::Json& areas) { estado.AreaObrix = areas; }, [] {}}, estado.AreaObrix,
                       "registro_trab", estado.codigo_persona);
}

// The frame of a row that opens something else (no field of its own).
void marcoFila(motor::Object fila) {
    // Anchored on its left edge, so it starts exactly where the row does, whatever the width.
    motor::Object marco = motor::display::newImageRect(fila, "Imagenes/fondo_registro.png", motor::Directory::Resource,
                                                       anchoFila(), 65);
    marco.setAnchor(0, 0.5);
    marco.setX(izquierdaFila());
}

// A framed row with a caption and an arrow. The touch area is added last and runs the action
// through alSoltar, like the wizard's other buttons.
void filaFlecha(motor::Object fila, const std::string& texto, const std::string& id, std::function<void()> accion) {
    marcoFila(fila);
    motor::Object t = propiedades::crear_texto(texto, propiedades::fuente_l, 26, 0, 0, "left", izquierdaFila() + 30, 0, fila);
    t.setAnchor(0, 0.5);
    motor::Object flecha = motor::display::newImage(fila, "Imagenes/icono_cambiar.png");
    flecha.setPosition(izquierdaFila() + anchoFila() - 40, 0);
    button::botonInvisible(alSoltar(std::move(accion)), propiedades::centerX, 0, anchoFila() / 2, 65, fila, id);
}

// Adds the institution's field 100 below the occupation. Its group hangs from that row, so it
// moves with it and is not in filas3, which keeps the row positions valid.
void campo_estudio() {
    motor::Object fila = motor::display::newGroup(estado.filas3[kActividad].o);
    fila.setY(100);
    estado.filaUniversidad = fila;
    estado.universidad = componente::crearCampoRegistro(fila, izquierdaFila(), 0, anchoFila(), "Institución",
                                                        "universidad", "default", false, 65, 30);
    // This flag makes recolocarPagina3 keep the 100 free and lets update_actividad read the field.
    estado.institucion = true;
}

// Group, pointer and flag are cleared together; a flag left on would keep an empty gap below the
// occupation.
void quitarEstudio() {
    estado.filaUniversidad.remove();
    estado.universidad.reset();
    estado.institucion = false;
}

void comboActividad(motor::Object fila) {
    estado.comboActividad = crearcombo(kActividades, izquierdaFila(), 0, "¿A qué te dedicas?", 170, anchoFila(), fila, "actividad");
    // One list is open at a time, so the other is closed first. The institution's field goes too,
    // because the list opens over its place; a name typed there is lost.
    estado.comboActividad->alAbrir = [] {
        if (estado.comboCivil->abierto) hideCombo(estado.comboCivil);
        quitarEstudio();
    };
    estado.comboActividad->alElegir = [](const Opcion& o) { estado.c_actividad = o.id; };
    // The test is on the code kept, not on a new pick. Closing the list with "Estudio" still
    // chosen brings the field back, empty.
    estado.comboActividad->alCerrar = [] {
        if (estado.c_actividad == "E") campo_estudio();
    };
    estado.comboActividad->alMover = [] { recolocarPagina3(200); };
}

// The map picker edits a record built from the one kept; the picker's pick is kept.
void abrirMapa(UbicacionObrix::DatosUbicacion& guardada, motor::Object etiqueta, bool comoTexto) {
    // Closes the keyboard before the map covers the page.
    propiedades::listenerKeyboard();
    // Only four keys are carried over into a fresh record, so anything else the old one held is
    // left behind.
    auto registro = UbicacionObrix::nuevoRegistro();
    const motor::Json anterior = guardada ? *guardada : motor::Json::object();
    for (const char* clave : {"LATITUD", "LONGITUD", "NOMBRE_SEDE", "DIRECCION"}) {
        // A missing or null value is skipped, which leaves that key as nuevoRegistro made it.
        if (!anterior.contains(clave) || anterior[clave].is_null()) continue;
        // With comoTexto a value that is not text is written out as text: the number -74.08
        // becomes "-74.08". Text is copied as it is, since dump would put quotes around it.
        const motor::Json& v = anterior[clave];
        (*registro)[clave] = comoTexto && !v.is_string() ? motor::Json(v.dump()) : v;
    }
    // ESTADO tells the picker whether there is a position to start from. The text form asks for
    // both coordinates, the other for the longitude alone.
    const bool conPosicion = comoTexto ? registro->contains("LATITUD") && registro->contains("LONGITUD")
                                       : registro->contains("LONGITUD");
    (*registro)["ESTADO"] = conPosicion;
    // guardada refers to the wizard's own record, so this assignment is what the checks and the
    // final request will read.
    guardada = UbicacionObrix::VisualizarUbicacion(registro, etiqueta);
}

// The label is handed back through etiqueta, which refers to a member of estado. The action reads
// that member at touch time, when it is already set.
void filaDireccion(motor::Object fila, const std::string& texto, const std::string& id, motor::Object& etiqueta,
                   std::function<void()> accion) {
    marcoFila(fila);
    motor::Object icono = motor::display::newImage(fila, "Imagenes/icono_direccion.png");
    icono.setScale(0.7);
    icono.setPosition(izquierdaFila() + 45, 0);
    // The text is limited to the row less 110: 90 on the left for the icon and 20 on the right. A
    // long address therefore stays inside the frame.
    etiqueta = propiedades::crear_texto(texto, propiedades::fuente_l, 26, anchoFila() - 110, 0, "left", izquierdaFila() + 90, 0,
                                        fila);
    etiqueta.setAnchor(0, 0.5);
    etiqueta.setId(id + "_texto");
    // Any movement goes to the scroll view: only a still touch opens the map.
    auto movido = std::make_shared<bool>(false);
    // The flag is held by a shared pointer, so copies of the listener see the same one and it
    // outlives this function.
    button::botonInvisible(
        [accion = std::move(accion), movido](const motor::TouchEvent& e) {
            // Each touch starts as a still one, or a single drag would block the row for good.
            if (e.phase == motor::Phase::Began) *movido = false;
            if (e.phase == motor::Phase::Moved && !*movido) {
                *movido = true;
                // The touch is handed over once, at the first movement; the flag set before it
                // stops a second transfer.
                estado.scroll.takeFocus(e);
            }
            if (e.phase == motor::Phase::Ended && !*movido) accion();
            return true;
        },
        propiedades::centerX, 0, anchoFila() / 2, 65, fila, id);
}

// The same name that finalizar builds, so saving, removing and uploading all concern one file.
// Callers treat an empty name as no file.
std::string archivoSalud() { return nombrePorDefecto("Salud", estado.codigo_persona); }

// Picture and caption are separate objects and have to appear and disappear together.
void mostrarBotonSubir(bool visible) {
    estado.botonSubir.setVisible(visible);
    estado.textoSubir.setVisible(visible);
}

// Returns the row to its state before the pick: the file's row goes, the flag is cleared, the
// upload button is back and the saved JPEG is deleted.
void borrar_archivo() {
    estado.filaArchivo.remove();
    estado.hayArchivo = false;
    mostrarBotonSubir(true);
    // The proof the worker removed is neither kept nor sent.
    const std::string archivo = archivoSalud();
    if (!archivo.empty()) motor::files::remove(motor::files::pathFor(archivo, motor::Directory::Documents));
}

// Takes the upload button's place, with the same parent and height, so it moves with the health
// row. subir_documento hides the button before calling it.
void filaArchivo() {
    motor::Object fila = motor::display::newGroup(estado.botonSubir.parent());
    fila.setY(estado.botonSubir.y());
    estado.filaArchivo = fila;
    fila.setId("archivo_salud");
    marcoFila(fila);
    motor::Object icono = motor::display::newImage(fila, "Imagenes/icono_archivo.png");
    icono.setScale(0.7);
    icono.setPosition(izquierdaFila() + 40, 0);
    motor::Object t = propiedades::crear_texto("Certificado eps", propiedades::fuente_l, 26, 0, 0, "left", izquierdaFila() + 80,
                                               0, fila);
    t.setAnchor(0, 0.5);
    // The cross and its touch area share this x, 40 from the right edge.
    const double xCancelar = izquierdaFila() + anchoFila() - 40;
    motor::Object cancelar = motor::display::newImage(fila, "Imagenes/icono_cancelar.png");
    cancelar.setPosition(xCancelar, 0);
    button::botonInvisible(alSoltar(borrar_archivo), xCancelar, 0, 30, 65, fila, "borrar_archivo");
}

// Opens the photo picker after a short wait. Both the wait and the pick's callback are tied to
// this screen.
void subir_documento() {
    motor::timer::performWithDelay(100, pantallaRegistro.mientrasVigente([](int) {
        motor::media::pickPhoto(pantallaRegistro.mientrasVigente([](const std::optional<std::string>& elegida) {
            const std::string archivo = archivoSalud();
            // A cancelled pick, or a worker code that gives no name, changes nothing and leaves
            // the upload button in view.
            if (!elegida || archivo.empty()) return;
            // The flag is raised only after the reduced copy is saved, so a failed save is not
            // taken for a proof.
            if (!guardarFotoReducida(*elegida, archivo)) return;
            estado.hayArchivo = true;
            mostrarBotonSubir(false);
            filaArchivo();
        }));
    }));
}

// Draws the health row and returns its height, which depends on the note's, so the caller knows
// where the next row begins.
double filaSalud(motor::Object fila) {
    motor::Object t = propiedades::crear_texto("Respaldo de inscripción a salud", propiedades::fuente_l, 26, 0, 0, "left",
                                               izquierdaFila(), 0, fila);
    t.setAnchor(0, 0.5);
    estado.botonSubir = propiedades::crear_boton("btn_subir", "fondo_subir", propiedades::centerX, 75, fila);
    estado.botonSubir.setScale(componente::escalaAncho(420));
    button::botonInvisible(alSoltar(subir_documento), propiedades::centerX, 75, 200, 80, fila, "subir_documento");
    estado.textoSubir = propiedades::crear_texto("Subir documento", propiedades::fuente_m, 26, 0, 0, "center",
                                                 propiedades::centerX, 75, fila);
    estado.textoSubir.setFill(0.96, 0.55, 0.2);
    motor::Object nota = propiedades::crear_texto(
        "Si no lo subes ahora deberás subirlo más\nadelante en tu perfil.\n\nRecuerda que es necesario que tengas un\n"
        "certificado de EPS o sisben para poder\ntrabajar a través de Obrix",
        propiedades::fuente_l, 0.46 * fontsize, 0, 0, "center", propiedades::centerX, 0, fila);
    // The note is placed by its middle, so half its height is added to put its top at 130. For a
    // note 200 high, y is 230 and the returned height 330.
    nota.setY(130 + nota.height() / 2);
    return 130 + nota.height();
}

// Draws the terms box with its link and returns the fixed height of the row.
double filaTerminos(motor::Object fila) {
    // Each drawing starts unticked, and so does what it sends.
    estado.valor = 0;
    // Each press copies the box's state into estado.valor, which the checks compare with 1 and the
    // final request sends.
    motor::widgets::CheckBox::create({.parent = fila,
                                      .id = "terminos",
                                      .x = izquierdaFila() + 32,
                                      .y = 0,
                                      .width = 65,
                                      .height = 65,
                                      .sheetFile = "Imagenes/checkboxsheet3.png",
                                      .scrollView = estado.scroll,
                                      .onPress = [](const motor::widgets::CheckBox& c) { estado.valor = c.isOn() ? 1 : 0; }});
    motor::Object acepto = propiedades::crear_texto("Acepto ", propiedades::fuente_l, 24, 0, 0, "left", izquierdaFila() + 75, 0,
                                                    fila);
    acepto.setAnchor(0, 0.5);
    // The link begins where "Acepto " ends; the trailing space of that text keeps the two words
    // apart.
    motor::Object enlace = propiedades::crear_texto("Términos y condiciones", propiedades::fuente_l, 24, 0, 0, "left",
                                                    acepto.x() + acepto.width(), 0, fila);
    enlace.setAnchor(0, 0.5);
    enlace.setFill(0.0, 0.6, 0.55);
    button::botonInvisible(alSoltar([] { terminosycondicionespdf::main(estado.codigo_persona); }),
                           enlace.x() + enlace.width() / 2, 0, enlace.width() / 2 + 10, 60, fila, "terminos_enlace");
    return 100;
}

}  // namespace

// Builds page 3 after page 2's first submission is accepted. The state its rows use is prepared
// first, then the rows are drawn from top to bottom.
void tercerregistro() {
    // Tells siguientePagina2 that this page exists, so later presses there use the older update.
    estado.estado_registro3 = 1;
    estado.pestana = 3;
    // Both locations start as new records without a pick. abrirMapa replaces them, and finalizar
    // checks each for a longitude.
    estado.UbicacionPrincipal = UbicacionObrix::nuevoRegistro();
    estado.UbicacionFrecuente = UbicacionObrix::nuevoRegistro();
    estado.AreaObrix = motor::Json::object();
    estado.scroll.scrollToPosition(0, 1000);
    estado.siguiente.setVisible(false);
    estado.pagina3 = motor::display::newGroup({});
    estado.scroll.insert(estado.pagina3);
    motor::Object p = estado.pagina3;
    encabezado(p, 3, "¡Cuéntanos más de ti!", "Así sabremos qué ofertas se ajustan\na tu perfil.", 28);

    // The first five rows must be made in the order of FilaPagina3, as the shifts use those names
    // as positions in filas3.
    campoFecha(nuevaFila(p, 270, estado.filas3));
    motor::Object filaCivil = nuevaFila(p, 450, estado.filas3);
    estado.comboCivil = crearcombo(kEstadosCiviles, izquierdaFila(), 0, "Estado Civil", 290, anchoFila(), filaCivil, "estado_civil");
    // comboActividad is created further down; it is read only when this list opens, and by then it
    // is set.
    estado.comboCivil->alAbrir = [] {
        if (estado.comboActividad->abierto) hideCombo(estado.comboActividad);
    };
    estado.comboCivil->alElegir = [](const Opcion& o) { estado.estado_civil = o.id; };
    estado.comboCivil->alMover = [] { recolocarPagina3(200); };
    campoPerfil(nuevaFila(p, 640, estado.filas3));
    filaFlecha(nuevaFila(p, 820, estado.filas3), "Área de desempeño", "area_desempeno", buscar_area);
    comboActividad(nuevaFila(p, 930, estado.filas3));
    // The two addresses differ in the last argument of abrirMapa: this one keeps values in their
    // own type, the frequent one turns them into text.
    filaDireccion(nuevaFila(p, 1040, estado.filas3), "Dirección principal", "direccion_principal", estado.textoCiudad1,
                  [] { abrirMapa(estado.UbicacionPrincipal, estado.textoCiudad1, false); });
    filaDireccion(nuevaFila(p, 1150, estado.filas3), "Dirección frecuente", "direccion_frecuente", estado.textoFrecuente,
                  [] { abrirMapa(estado.UbicacionFrecuente, estado.textoFrecuente, true); });
    // Up to here the heights are fixed. From here they depend on texts, so each row adds its own
    // height to y.
    double y = 1260;
    // The row is placed at the present y before its height is added. With a note 200 high the next
    // one starts at 1260 + 330 + 40 = 1630.
    y += filaSalud(nuevaFila(p, y, estado.filas3)) + 40;
    motor::Object filaAviso = nuevaFila(p, y, estado.filas3);
    motor::Object aviso = txt::texto(
        "Al registrarte autorizas a Obrix Group SAS para la recolección, almacenamiento y uso de los datos personales "
        "entregados con las finalidades de cumplir con su objeto social, contactarte a través de los medios registrados y "
        "para compartir tus datos personales con aliados para la promoción de productos y servicios, según nuestra política "
        "que encontrarás en nuestros T&C.",
        izquierdaFila(), 0, anchoFila(), std::nullopt, "left", 9, "L", std::nullopt, filaAviso);
    // The text is placed by its middle, so half its height brings its top to the row's own y.
    aviso.setY(aviso.height() / 2);
    y += aviso.height() + 60;
    y += filaTerminos(nuevaFila(p, y, estado.filas3));
    // "Finalizar" stands in a row of filas3 like the rest, so it moves down with them when a list
    // opens.
    motor::Object filaFin = nuevaFila(p, y, estado.filas3);
    button::BtnGenerico(propiedades::centerX, 0, componente::escalaAncho(560), filaFin, "btn_finalizar", "finalizar",
                        alSoltar(finalizar));
}

}  // namespace registro_trab
