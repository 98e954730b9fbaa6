// The identity form: the rows in screen order, the date rules when a field's editing ends, the
// profile text's length alert and the document-type drop-down.
#include <array>

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "actualizar_datos/actualizar_datos.h"
#include "actualizar_datos/estado.h"
#include "fontsize.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace actualizar_datos::estado {
namespace {

using motor::Object;

constexpr std::array<std::pair<const char*, const char*>, 3> kTipos = {
    {{"1", "Cédula de ciudadanía"}, {"2", "Cédula de extranjería"}, {"3", "Permiso de trabajo"}}};

// The drop-down's own state: open or closed, and whether the box listens to a press.
struct Combo {
    bool abierto = false;
    bool escucha = true;
    Object icono;
    Object opciones;
};
Combo combo;

void aplicarRegla(CampoEtiqueta& c, const Regla& regla) {
    if (!regla.aceptado) {
        c.vaciar();
        motor::native::showAlert("", regla.alerta, {"OK"});
        return;
    }
    c.mostrar(regla.mostrado);
}

void escucharEn300ms() {
    motor::timer::performWithDelay(300, [vigente = pantallaIdentidad.vigente()](int) {
        if (vigente()) combo.escucha = true;
    });
}

void hideCombo() {
    combo.abierto = false;
    combo.escucha = false;
    motor::transition::to(form.debajoDelTipo, {.y = 0, .time = 200});
    motor::transition::to(combo.icono, {.rotation = 0, .time = 200});
    combo.opciones.remove();
    escucharEn300ms();
}

void updateCombo(const std::string& id) {
    form.etiquetaTipo.setText(nombreTipo(id));
    tipo_documento = id;
    hideCombo();
}

void showCombo(Object padre, double x, double y, double ancho) {
    combo.abierto = true;
    combo.escucha = false;
    motor::transition::to(form.debajoDelTipo, {.y = 200, .time = 200});
    motor::transition::to(combo.icono, {.rotation = 90, .time = 200});
    propiedades::listenerKeyboard();
    combo.opciones = motor::display::newGroup(padre);
    const double alto = 200.0 / kTipos.size();
    for (std::size_t i = 0; i < kTipos.size(); ++i) {
        const double yo = y + 0.55 * fontsize + alto * (i + 0.5);
        Object fondo = motor::display::newImageRect(combo.opciones, "Imagenes/fondo_opciones.png",
                                                    motor::Directory::Resource, ancho, alto);
        fondo.setPosition(x, yo);
        txt::texto(kTipos[i].second, x - ancho / 2 + 0.3 * fontsize, yo, ancho - 0.6 * fontsize, std::nullopt, "left",
                   1, "R", std::nullopt, combo.opciones);
        const std::string id = kTipos[i].first;
        button::botonInvisible(
            [id](const motor::TouchEvent& e) {
                if (e.phase == motor::Phase::Ended) updateCombo(id);
                return true;
            },
            x, yo, ancho / 2, alto, combo.opciones, std::string("tipo_documento_") + id);
    }
    combo.opciones.setAlpha(0);
    motor::transition::to(combo.opciones, {.alpha = 1, .time = 100});
    escucharEn300ms();
}

void crearcombo(Object padre, double x, double y, double ancho) {
    combo = {};
    Object caja = motor::display::newRect(padre, x, y, ancho, 1.1 * fontsize);
    caja.setFill(motor::Color{1, 1, 1, 1});
    form.etiquetaTipo = txt::texto(" Tipo de documento", x - ancho / 2 + 0.2 * fontsize, y, ancho - 1.5 * fontsize,
                                   std::nullopt, "left", 1, "R", "grisClaro", padre);
    form.etiquetaTipo.setId("tipo_documento_etiqueta");
    combo.icono = icono::crear_icono("icono_cambiar", x + ancho / 2 - 1.0 * fontsize, y, padre);
    // The box reacts to the press, not to the release, and alternates between opening and closing.
    button::botonInvisible(
        [padre, x, y, ancho](const motor::TouchEvent& e) {
            if (e.phase != motor::Phase::Began || !combo.escucha) return true;
            if (combo.abierto)
                hideCombo();
            else
                showCombo(padre, x, y, ancho);
            return true;
        },
        x, y, ancho / 2, 1.1 * fontsize, padre, "tipo_documento");
}

// A caption, and the "Subir documento" button of a proof.
Object botonComprobante(Object padre, double y, const char* rotulo, const std::string& documento) {
    const double f = fontsize;
    txt::texto(rotulo, propiedades::centerX - 4.25 * f, y, 8.5 * f, std::nullopt, "left", 1, "M", std::nullopt, padre);
    Object fondo =
        motor::display::newImageRect(padre, "Imagenes/fondo_subir.png", motor::Directory::Resource, 8.5 * f, 1.2 * f);
    fondo.setPosition(propiedades::centerX, y + 1.1 * f);
    Object boton = motor::display::newGroup(padre);
    txt::texto("Subir documento", std::nullopt, y + 1.1 * f, std::nullopt, std::nullopt, "center", 1, "M", "verde",
               boton);
    button::botonInvisible(subir_documento(documento), propiedades::centerX, y + 1.1 * f, 4.25 * f, 1.2 * f, boton,
                           "subir_" + documento);
    return boton;
}

}  // namespace

const char* nombreTipo(const std::string& id) {
    for (const auto& [codigo, nombre] : kTipos)
        if (id == codigo) return nombre;
    return nullptr;
}

void formulario(Object grupo) {
    (void)grupo;
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double ancho = 8.5 * f;
    const double medio = 4.1 * f;
    const double izquierda = cx - ancho / 2;
    Object contenido = form.scroll.content();
    auto sc = form.scroll;
    double y = 0.9 * f;
    const auto fila = [&](Object padre, const char* placeholder, const std::optional<std::string>& tipo,
                          const std::string& id, const char* iconoNombre) {
        if (iconoNombre) icono::icono_generico(izquierda + 0.3 * f, y, 0.5, padre, iconoNombre);
        const double desde = iconoNombre ? izquierda + 0.8 * f : izquierda;
        const double w = cx + ancho / 2 - desde;
        Campo c = crearCampo(padre, sc, desde + w / 2, y, w, 1.1 * f, placeholder, tipo, id);
        y += 1.5 * f;
        return c;
    };
    form.primerNombre = fila(contenido, "Primer nombre", std::nullopt, "primer_nombre", "icono_nombres");
    form.segundoNombre = fila(contenido, "Segundo nombre", std::nullopt, "segundo_nombre", nullptr);
    form.primerApellido = fila(contenido, "Apellido", std::nullopt, "primer_apellido", "icono_nombres");
    form.segundoApellido = fila(contenido, "Segundo apellido", std::nullopt, "segundo_apellido", nullptr);
    crearcombo(contenido, cx, y, ancho);
    const double yCombo = y;
    y += 1.5 * f;
    (void)yCombo;
    // What lies below the drop-down slides while its list is open.
    form.debajoDelTipo = motor::display::newGroup(contenido);
    Object abajo = form.debajoDelTipo;
    form.numeroDocumento = fila(abajo, "Número del documento", std::string("number"), "numero_documento", nullptr);

    txt::texto("Fecha de nacimiento (dd/mm/aaaa)", izquierda + 0.8 * f, y, ancho, std::nullopt, "left", 1, "M",
               std::nullopt, abajo);
    icono::icono_generico(izquierda + 0.3 * f, y, 0.5, abajo, "icono_calendario");
    y += 1.0 * f;
    const double anchoFecha = (ancho - f) / 3;
    const int anioInicio = motor::clock::startSnapshot().year;
    form.dia = crearCampo(abajo, sc, izquierda + anchoFecha / 2, y, anchoFecha, 1.1 * f, "Día", "number", "dia");
    form.mes = crearCampo(abajo, sc, cx, y, anchoFecha, 1.1 * f, "Mes", "number", "mes");
    form.anio = crearCampo(abajo, sc, cx + ancho / 2 - anchoFecha / 2, y, anchoFecha, 1.1 * f, "Año", "number", "anio");
    const auto fecha = [] {
        fecha_nacimiento = form.dia->texto() + "-" + form.mes->texto() + "-" + form.anio->texto();
    };
    form.dia->alTerminar = [fecha](CampoEtiqueta& c) {
        const Regla r = reglaDia(c.texto());
        aplicarRegla(c, r);
        if (r.aceptado) fecha();
    };
    form.mes->alTerminar = [fecha](CampoEtiqueta& c) {
        const Regla r = reglaMes(c.texto());
        aplicarRegla(c, r);
        if (r.aceptado) fecha();
    };
    form.anio->alTerminar = [fecha, anioInicio](CampoEtiqueta& c) {
        const Regla r = reglaAnio(c.texto(), anioInicio);
        aplicarRegla(c, r);
        if (r.aceptado) fecha();
    };
    y += 1.5 * f;
    form.correo = fila(abajo, "Correo electrónico", std::string("email"), "correo", "icono_email");

    icono::icono_generico(izquierda + 0.3 * f, y, 0.5, abajo, "icono_telefono");
    txt::texto("+57", izquierda + 0.8 * f, y, 1.2 * f, std::nullopt, "left", 1, "M", std::nullopt, abajo);
    const double desdeTel = izquierda + 2 * f;
    form.telefono = crearCampo(abajo, sc, (desdeTel + cx + ancho / 2) / 2, y, cx + ancho / 2 - desdeTel, 1.1 * f,
                               "Celular", "number", "telefono");
    y += 1.5 * f;

    const double altoPerfil = 3.2 * f;
    form.perfil = crearCampo(abajo, sc, cx, y + altoPerfil / 2 - 0.55 * f, ancho, altoPerfil,
                             "Escribe en un párrafo tu perfil", std::nullopt, "perfil", true);
    form.perfil->alCambiar = [](const std::string& t) {
        if (t.size() > 270) motor::native::showAlert("", "Realiza una descripción más corta", {"OK"});
    };
    y += altoPerfil + 0.6 * f;

    form.ySalud = y + 1.1 * f;
    form.botonSalud = botonComprobante(abajo, y, "Respaldo de inscripción a salud", "Salud");
    form.filaSalud = {};
    y += 2.6 * f;
    form.yRut = y + 1.1 * f;
    form.botonRut = botonComprobante(abajo, y, "Respaldo de rut", "Rut");
    form.filaRut = {};
    y += 2.6 * f;
    // Room under the last row for the list opened above and for the fixed "Guardar".
    button::botonInvisible(nullptr, cx, y + medio / 2, 1, medio, abajo, "");
}

}  // namespace actualizar_datos::estado
