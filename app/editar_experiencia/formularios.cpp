// The two add forms of the editor, in its scroll view under a bar of their own: the study form
// with its level drop-down and institution picker, the experience form, their date boxes, ticks
// and saves.
#include "Controlador/controlBotones_busqueda.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "busquedaInstitucion.h"
#include "editar_experiencia/estado.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace editar_experiencia {
namespace {

using namespace estado;
using actualizar_datos::Campo;
using actualizar_datos::CampoEtiqueta;
using motor::Object;

// How far the lists move aside when a form opens, and back when it closes. Both moves are
// relative, so they have to use this same distance to cancel out.
constexpr double kDeslizar = 768;

// Three boxes read as one date. The text comes from the labels, not from what was typed, so a
// value that a rule turned back into its placeholder makes the whole date nullopt.
struct Fecha {
    Campo dia, mes, anio;
    std::optional<std::string> texto() const {
        return textoFecha(dia->etiqueta.text(), mes->etiqueta.text(), anio->etiqueta.text());
    }
};

// State of the one form that can be open at a time. The tick lines keep references to `marcado`,
// `industria` and the two tick pictures, so this object has to outlive them; opening a form
// assigns fresh values into the same object, which leaves those references valid.
struct Formulario {
    bool abierto = false;
    bool estudio = true;
    Object grupo;    // the form's content in the editor's scroll view
    Object debajo;   // what lies below the drop-down and slides while its list is open
    Campo titulo, cargo, negocio, jefe, email, telefono;
    Fecha inicio, fin;
    bool marcado = false;  // "Actualmente estudio aquí" / "Actualmente trabajo aquí"
    Object tick;
    bool industria = false;
    Object tickIndustria;
    // These two hold the codes sent in the request, while the labels below show the names. They
    // stay empty until something is chosen, and that is what `completo` tests.
    std::string nivel, institucion;
    Object etiquetaNivel, etiquetaInstitucion;
};
Formulario form;

// `escucha` is false for 300 ms after the list opens or closes, and the box ignores touches
// meanwhile. The slides take 200 ms, so they have ended before the next toggle.
struct Combo {
    bool abierto = false;
    bool escucha = true;
    Object opciones, icono;
};
Combo combo;

// The form's column takes 90% of the safe width, centred. With a safe width of 800 it starts 360
// left of the centre and is 720 wide.
double izquierda() { return propiedades::centerX - 0.45 * motor::screen::safeWidth(); }
double ancho() { return 0.9 * motor::screen::safeWidth(); }

// Carries out what a date rule decided: the box is either emptied or given a new label. The alert
// comes last, over a box already in its final state; an empty `alerta` means there is nothing to
// report.
void aplicar(CampoEtiqueta& c, const ReglaFecha& r) {
    if (r.vaciar)
        c.poner("");
    else
        c.mostrar(r.etiqueta);
    if (!r.alerta.empty()) motor::native::showAlert("", r.alerta, {"OK"});
}

// Adds a row centred on `y` and moves `y` on to the next centre, so the order of calls is the
// order on screen. `desde` indents the left edge and takes the same amount off the width, which
// keeps the right edge in place: with 720 available and 80 of indent the box is 640 wide.
Campo fila(Object padre, double& y, const std::string& placeholder, const std::optional<std::string>& tipo,
           const std::string& id, double desde = 0, const char* icono = nullptr) {
    const double f = fontsize;
    if (icono) icono::icono_generico(izquierda() + 0.3 * f, y, 0.5, padre, icono);
    const double x0 = izquierda() + desde;
    const double w = ancho() - desde;
    Campo c = actualizar_datos::crearCampo(padre, vista, x0 + w / 2, y, w, 1.1 * f, placeholder, tipo, id);
    y += 1.5 * f;
    return c;
}

Fecha fecha(Object padre, double& y, const std::string& rotulo, const std::string& id) {
    const double f = fontsize;
    icono::icono_generico(izquierda() + 0.3 * f, y, 0.5, padre, "icono_calendario");
    txt::texto(rotulo, izquierda() + 0.8 * f, y, ancho(), std::nullopt, "left", 1, "M", std::nullopt, padre);
    y += 1.0 * f;
    // One f is held back and split into the two gaps. With 720 available and f at 30, each box is
    // 230 wide and 15 lies between neighbours.
    const double w = (ancho() - f) / 3;
    Fecha d;
    d.dia = actualizar_datos::crearCampo(padre, vista, izquierda() + w / 2, y, w, 1.1 * f, "Día", "number", id + "_dia");
    d.mes = actualizar_datos::crearCampo(padre, vista, propiedades::centerX, y, w, 1.1 * f, "Mes", "number", id + "_mes");
    d.anio = actualizar_datos::crearCampo(padre, vista, izquierda() + ancho() - w / 2, y, w, 1.1 * f, "Año", "number",
                                          id + "_anio");
    // The rules run when editing of a box ends, so a "7" typed as the day becomes "07" then and
    // not between keystrokes.
    d.dia->alTerminar = [](CampoEtiqueta& c) { aplicar(c, reglaDia(c.texto())); };
    d.mes->alTerminar = [](CampoEtiqueta& c) { aplicar(c, reglaMes(c.texto())); };
    d.anio->alTerminar = [](CampoEtiqueta& c) { aplicar(c, reglaAnio(c.texto())); };
    y += 1.5 * f;
    return d;
}

// Runs `hacer` on release unless the finger dragged. Once past the threshold the touch is handed
// to the scroll view, and `arrastrado` stays set until the next touch begins, so coming back to
// the starting point does not turn the drag into a tap.
motor::TouchListener alSoltarSinArrastre(std::function<void()> hacer) {
    return [hacer = std::move(hacer), arrastrado = false](const motor::TouchEvent& e) mutable {
        if (e.phase == motor::Phase::Began) arrastrado = false;
        if (e.phase == motor::Phase::Moved && !arrastrado && button::superaUmbral(e)) {
            arrastrado = true;
            propiedades::listenerKeyboard();
            vista.takeFocus(e);
        }
        if (e.phase == motor::Phase::Ended && !arrastrado) hacer();
        return true;
    };
}

Object dibujarTick(bool on, double x, double y, Object padre) {
    return on ? icono::checkon(x, y, 0.6 * fontsize, padre) : icono::checkoff(x, y, 0.6 * fontsize, padre);
}

// A tick line: the picture, the text, a hit area across the line. `alCambiar` runs after the flip.
void lineaTick(Object padre, double& y, const std::string& texto, bool& estadoTick, Object& picture,
               const std::string& id, std::function<void()> alCambiar) {
    const double f = fontsize;
    const double x = izquierda() + 0.4 * f;
    picture = dibujarTick(estadoTick, x, y, padre);
    Object t = txt::texto(texto, izquierda() + f, y, ancho() - f, std::nullopt, "left", 1, "R", std::nullopt, padre);
    // A text of two lines can be taller than a row; the hit area and the step to the next row both
    // follow the larger height.
    const double alto = std::max(1.1 * f, t.height());
    // The tick and its picture are captured by reference because they are replaced at each flip,
    // so the next flip removes the picture now on show. `y` is captured by value, before it moves
    // on to the next row.
    button::botonInvisible(alSoltarSinArrastre([&estadoTick, &picture, x, y, padre, alCambiar] {
                               estadoTick = !estadoTick;
                               picture.remove();
                               picture = dibujarTick(estadoTick, x, y, padre);
                               if (alCambiar) alCambiar();
                           }),
                           propiedades::centerX, y, ancho() / 2, alto, padre, id);
    y += alto + 0.5 * f;
}

// ---- the level drop-down ----

void escucharEn300ms() {
    motor::timer::performWithDelay(300, pantallaEditor.mientrasVigente([](int) { combo.escucha = true; }));
}

// Closes the list and brings the rest of the form back up to y 0. The box stays deaf until the
// timer sets `escucha` again.
void hideCombo() {
    combo.abierto = false;
    combo.escucha = false;
    motor::transition::to(form.debajo, {.y = 0, .time = 200});
    motor::transition::to(combo.icono, {.rotation = 0, .time = 200});
    combo.opciones.remove();
    propiedades::listenerKeyboard();
    escucharEn300ms();
}

void updateCombo(const std::string& id, const std::string& nombre) {
    // The arguments refer to strings held by the tile's own listener, so they are copied into the
    // form and its label before hideCombo removes the tiles.
    form.nivel = id;
    form.etiquetaNivel.setText(nombre);
    hideCombo();
}

void showCombo(Object padre, double x, double y, double w) {
    combo.abierto = true;
    combo.escucha = false;
    propiedades::listenerKeyboard();
    constexpr double kAlto = 65, kPaso = 80;
    // Ten levels at 80 each push the rest of the form down by 800.
    const double bajada = kPaso * static_cast<double>(niveles().size());
    // The rest of the form makes room for the whole list.
    motor::transition::to(form.debajo, {.y = bajada, .time = 200});
    motor::transition::to(combo.icono, {.rotation = 90, .time = 200});
    combo.opciones = motor::display::newGroup(padre);
    // Centre of the first tile. Its top lies 15 below the box's lower edge, taken as 0.55 f under
    // `y`; ten tiles of 65 at steps of 80 end 785 further down, so the list ends 800 below that
    // edge, the same distance the form slides.
    double yo = y + 0.55 * fontsize + 15 + kAlto / 2;
    for (const auto& [id, nombre] : niveles()) {
        Object fondo = motor::display::newImageRect(combo.opciones, "Imagenes/fondo_opciones.png", motor::Directory::Resource,
                                                    w, kAlto);
        fondo.setPosition(x, yo);
        txt::texto(nombre, x - w / 2 + 0.3 * fontsize, yo, w - 0.6 * fontsize, std::nullopt, "left", 1, "R", std::nullopt,
                   combo.opciones);
        button::botonInvisible(alSoltarSinArrastre([id = id, nombre = nombre] { updateCombo(id, nombre); }), x, yo, w / 2,
                               kAlto, combo.opciones, "nivel_" + id);
        yo += kPaso;
    }
    combo.opciones.setAlpha(0);
    motor::transition::to(combo.opciones, {.alpha = 1, .time = 100});
    escucharEn300ms();
}

void crearcombo(Object padre, double y) {
    // A new form starts with its list closed and the box listening, whatever state the last
    // drop-down was left in.
    combo = {};
    const double w = motor::screen::visibleWidth() - 80;
    const double x = propiedades::centerX;
    Object caja = motor::display::newRect(padre, x, y, w, 65);
    caja.setFill(motor::Color{1, 1, 1, 1});
    caja.setStroke(motor::Color::rgb255(204, 204, 204));
    caja.setStrokeWidth(2);
    form.etiquetaNivel = txt::texto(" Nivel de escolaridad", x - w / 2 + 0.2 * fontsize, y, w - 1.5 * fontsize,
                                    std::nullopt, "left", 1, "R", "grisClaro", padre);
    form.etiquetaNivel.setId("nivel_etiqueta");
    combo.icono = icono::crear_icono("icono_cambiar", x + w / 2 - 1.0 * fontsize, y, padre);
    button::botonInvisible(
        [padre, x, y, w](const motor::TouchEvent& e) {
            // The box reacts as the finger comes down, and a touch during the 300 ms pause is
            // swallowed without toggling.
            if (e.phase != motor::Phase::Began || !combo.escucha) return true;
            if (combo.abierto)
                hideCombo();
            else
                showCombo(padre, x, y, w);
            return true;
        },
        x, y, w / 2, 65, padre, "nivel");
}

// ---- opening and closing ----

void deslizarListas(double dx, double ms) {
    // Moves the lists and the back arrow with its touch area by `dx` from where they are. Because
    // the move is relative, each opening needs exactly one closing; `form.abierto` keeps that
    // pairing.
    for (Object o : {contenidoListas, flechaRegresar, areaRegresar})
        if (o.alive()) motor::transition::to(o, {.x = dx, .time = ms, .delta = true});
}

// The bar with "Cancelar" and "Guardar", over the editor's own; the content group under it.
Object abrirFormulario(bool estudio, const std::string& titulo, std::function<void()> guardar) {
    // The old form has to be closed before the reset below, since closing needs the group still
    // held in `form`.
    if (form.abierto) cerrarFormulario();
    // Clears the ticks, codes and handles of the previous form, so nothing chosen there reaches
    // this one's request.
    form = {};
    form.abierto = true;
    form.estudio = estudio;
    deslizarListas(kDeslizar, 300);
    const double f = fontsize;
    Object g = barraFormulario.abrir();
    Object barra = M::fondoBarra(titulo, g);
    Object cancelar = txt::texto("Cancelar", limites::left() + 0.5 * f, barra.y(), 3 * f, std::nullopt, "left", 1, "R",
                                 "blanco", g);
    button::botonInvisible(controlBotones::alSoltar(cerrarFormulario), limites::left() + 0.5 * f + cancelar.width() / 2,
                           barra.y(), cancelar.width() / 2 + 0.3 * f, 1.5 * f, g, "cancelar_formulario");
    txt::texto("Guardar", limites::right() - 0.5 * f, barra.y(), 3 * f, std::nullopt, "right", 1, "R", "blanco", g);
    button::botonInvisible(controlBotones::alSoltar(std::move(guardar)), limites::right() - 2 * f, barra.y(), 1.5 * f,
                           1.5 * f, g, "guardar_formulario");
    form.grupo = motor::display::newGroup(vista.content());
    form.grupo.setId(estudio ? "formulario_estudio" : "formulario_experiencia");
    vista.scrollToTop();
    return form.grupo;
}

void enviarAlta(const PeticionServidor::Peticion& p) {
    PeticionServidor::enviar(p, pantallaEditor.mientrasVigente([](const PeticionServidor::Respuesta& r) {
        if (!r.exito()) return;  // the convention showed its alert; the form stays with its values
        // The form is closed first, while the editor is still its screen; entering the editor
        // again then asks the server for both lists, and the new entry comes from there.
        cerrarFormulario();
        pantallaEditor.salirA(main);
    }));
}

void actualizar_informacion_estudio() {
    // Whatever box is being edited ends first, so its rule has run and its label is what counts.
    motor::native::setKeyboardFocus(nullptr);
    const Estudio e{.nivel = form.nivel,
                    .institucion = form.institucion,
                    .titulo = form.titulo->texto(),
                    .inicio = form.inicio.texto(),
                    .fin = form.fin.texto(),
                    .estudiaAqui = form.marcado};
    // The end date is required even with the tick set, which is why ticking it asks for an
    // approximate date.
    if (!completo(e)) {
        motor::native::showAlert("", "Existen campos vacíos", {"OK"});
        return;
    }
    enviarAlta(peticionAgregarEstudio(codigoPersona, e));
}

void actualizar_informacion() {
    motor::native::setKeyboardFocus(nullptr);
    const Experiencia e{.cargo = form.cargo->texto(),
                        .negocio = form.negocio->texto(),
                        .jefe = form.jefe->texto(),
                        .telefono = form.telefono->texto(),
                        .inicio = form.inicio.texto(),
                        .fin = form.fin.texto(),
                        .trabajaAqui = form.marcado};
    // With the tick set the missing end date is accepted here, and the request fills it in. The
    // post held is not checked either: left empty, it is sent as a blank.
    if (!completo(e)) {
        motor::native::showAlert("", "Existen campos vacíos", {"OK"});
        return;
    }
    enviarAlta(peticionAgregarExperiencia(codigoRol, e));
}

void elegirInstitucion() {
    propiedades::listenerKeyboard();
    controlBotones::DestinoBusqueda destino;
    // The picker's table writes nothing back for this form: the choice comes back here.
    destino.alElegir = [vigente = pantallaEditor.vigente()](const std::string& nombre, const std::string& codigo) {
        // The choice can arrive after the editor was left, the form closed or the other form
        // opened; in those cases there is no institution label to write to and the choice is
        // dropped.
        if (!vigente() || !form.abierto || !form.estudio) return;
        // The code is what gets sent; the name goes to the label alone.
        form.institucion = codigo;
        form.etiquetaInstitucion.setText(nombre);
        form.etiquetaInstitucion.setProp("id", codigo);
    };
    busquedaInstitucion::main("editar_experiencia", {}, destino);
}

}  // namespace

void estado::cerrarFormulario() {
    // Makes a second call harmless. Leaving, reloading and destroying the editor all call this
    // without knowing whether a form is open.
    if (!form.abierto) return;
    form.abierto = false;
    // Editing ends while the boxes still exist, before their group is removed.
    motor::native::setKeyboardFocus(nullptr);
    barraFormulario.cerrar();
    form.grupo.remove();
    // With the editor no longer visible there are no lists to slide back or scroll.
    if (!pantallaEditor.visible()) return;
    deslizarListas(-kDeslizar, 300);
    vista.scrollToPosition(0, 1000);
}

void estado::formulario_estudio() {
    Object g = abrirFormulario(true, "Estudios", actualizar_informacion_estudio);
    const double f = fontsize;
    double y = 1.0 * f;
    crearcombo(g, y);
    y += 1.5 * f;
    // The level box stays in `g`; the rows after it go into this group, so that they move down
    // together when the list opens.
    form.debajo = motor::display::newGroup(g);
    Object abajo = form.debajo;
    // The institution row opens the picker; its label takes the choice.
    Object marco = icono::RectanguloRedondeadoGenerico(propiedades::centerX, y, ancho(), 1.1 * f, 5, "grisClaro", abajo);
    marco.setFill(motor::Color{1, 1, 1, 1});
    icono::icono_generico(izquierda() + 0.5 * f, y, 0.5, abajo, "icono_direccion");
    form.etiquetaInstitucion = txt::texto("Institución", izquierda() + f, y, ancho() - 1.5 * f, std::nullopt, "left", 1,
                                          "R", "grisClaro", abajo);
    form.etiquetaInstitucion.setId("institucion_etiqueta");
    button::botonInvisible(alSoltarSinArrastre(elegirInstitucion), propiedades::centerX, y, ancho() / 2, 1.1 * f, abajo,
                           "institucion");
    y += 1.5 * f;
    form.titulo = fila(abajo, y, "Título obtenido", std::nullopt, "titulo");
    form.inicio = fecha(abajo, y, "Fecha de inicio (dd/mm/aaaa)", "inicio");
    form.fin = fecha(abajo, y, "Fecha de salida (dd/mm/aaaa)", "fin");
    lineaTick(abajo, y, "Actualmente estudio aquí", form.marcado, form.tick, "estudia_aqui", [] {
        if (form.marcado) motor::native::showAlert("", "Coloca una fecha aproximada de finalización del estudio", {"OK"});
    });
    // At least the visible height; more while the level list stands open under its box.
    vista.setScrollHeight(0);
}

void estado::formulario_experiencia() {
    Object g = abrirFormulario(false, "Experiencia", actualizar_informacion);
    const double f = fontsize;
    double y = 1.0 * f;
    form.debajo = motor::display::newGroup(g);
    form.cargo = fila(g, y, "Cargo desempeñado", std::nullopt, "cargo");
    // Emptied, the row names what it asks for in other words.
    form.cargo->placeholder = "Actividad desarrollada";
    form.inicio = fecha(g, y, "Fecha de inicio (dd/mm/aaaa)", "inicio");
    form.fin = fecha(g, y, "Fecha de salida (dd/mm/aaaa)", "fin");
    lineaTick(g, y, "Actualmente trabajo aquí", form.marcado, form.tick, "trabaja_aqui", [] {
        // Ticking clears and dims the end date and makes its boxes inactive. Unticking makes them
        // usable again, but what they held is gone and has to be typed anew.
        for (const Campo& c : {form.fin.dia, form.fin.mes, form.fin.anio}) {
            if (form.marcado) c->vaciar();
            c->activo = !form.marcado;
            c->marco.setAlpha(form.marcado ? 0.4 : 1);
        }
    });
    form.negocio = fila(g, y, "Nombre del negocio", std::nullopt, "negocio", 0.8 * f, "icono_experiencia");
    form.jefe = fila(g, y, "Jefe inmediato", std::nullopt, "jefe", 0.8 * f, "icono_nombres");
    form.email = fila(g, y, "Email", std::string("email"), "email", 0.8 * f, "icono_email");
    // Drawn before the phone row because `fila` moves `y` on. It fills the space from 0.8 f to 2
    // f, where the box starts, and is not part of the number sent.
    txt::texto("+57", izquierda() + 0.8 * f, y, 1.2 * f, std::nullopt, "left", 1, "M", std::nullopt, g);
    form.telefono = fila(g, y, "Teléfono", std::string("number"), "telefono", 2.0 * f, "icono_telefono");
    lineaTick(g, y, "Esta experiencia está relacionado con\ntrabajo en la industria", form.industria, form.tickIndustria,
              "industria", {});
    // `y` now stands past the last row, so the form's height follows from the rows added above.
    vista.setScrollHeight(y + f);
}

}  // namespace editar_experiencia
