#include "actualizar_ubicacion.h"

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/touch/touch.h"
#include "propiedades.h"

namespace actualizar_ubicacion {
namespace {

using motor::Json;
using motor::Object;
using UbicacionObrix::DatosUbicacion;

pantalla::Pantalla pantallaUbicaciones{"actualizar_ubicacion"};
DatosUbicacion UbicacionPrincipal;
DatosUbicacion UbicacionFrecuente;

const std::vector<std::string> kColumnas = {"LATITUD", "LONGITUD", "DIRECCION", "NOMBRE_SEDE", "CIUDAD", "LOCALIDAD",
                                            "TIPO"};

bool esCasa(const PeticionServidor::Fila& f) { return f.leerNumero("TIPO") == 3.0; }

void prellenar(Object cajaCasa, Object cajaFrecuente) {
    for (PeticionServidor::Fila f : PeticionServidor::Columnas(menu_trab_prin::UbicacionPersona, kColumnas)) {
        Json& r = esCasa(f) ? *UbicacionPrincipal : *UbicacionFrecuente;
        r = Json::object();
        for (const char* clave : {"LATITUD", "LONGITUD", "DIRECCION", "CIUDAD", "LOCALIDAD", "NOMBRE_SEDE"})
            if (const Json* v = f.valor(clave)) r[clave] = *v;
        const std::string direccion = f.texto("DIRECCION");
        if (!direccion.empty()) (esCasa(f) ? cajaCasa : cajaFrecuente).setText(direccion);
    }
}

// An address box: a drag goes to the list, a release opens the picker on the row's record.
Object cajaDireccion(motor::widgets::ScrollView scroll, double y, const std::string& texto, DatosUbicacion registro,
                     const std::string& id) {
    const double f = fontsize;
    Object contenido = scroll.content();
    icono::RectanguloRedondeadoGenerico(propiedades::centerX, y, 8.5 * f, 1.1 * f, 5, "grisClaro", contenido);
    Object etiqueta = txt::texto(texto, propiedades::centerX - 4 * f, y, 8 * f, std::nullopt, "left", 2, "R",
                                 "grisClaro", contenido);
    etiqueta.setId(id + "_texto");
    button::botonInvisible(
        [scroll, registro, etiqueta](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Moved && (e.x != e.xStart || e.y != e.yStart)) {
                scroll.takeFocus(e);
                return true;
            }
            if (e.phase == motor::Phase::Ended) {
                propiedades::listenerKeyboard();
                UbicacionObrix::VisualizarUbicacion(registro, etiqueta);
            }
            return true;
        },
        propiedades::centerX, y, 4.25 * f, 1.1 * f, contenido, id);
    return etiqueta;
}

void networkListenerUbicaciones(const pantalla::Vigente& vigente, const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;  // the alerts were shown; the screen and both records stay
    const Json& d = r.datos;
    const auto t = [&](const char* clave) { return PeticionServidor::texto(d, clave); };
    filesqlite::actualizar_ubicaciones_vidizuv(t("CIUDAD"), t("COD_CIUDAD"), t("LOCALIDAD"), t("COD_LOCALIDAD"),
                                               t("CIUDAD_FREC"), t("COD_CIUDAD_FREC"), t("LOCALIDAD_FREC"),
                                               t("COD_LOCALIDAD_FREC"), t("DIRECCION"), t("DIRECCION_ALT"));
    menu_trab_prin::numero_ingreso = 0;
    menu_trab_prin::UbicacionPersona =
        listaTrasGuardar(menu_trab_prin::UbicacionPersona, *UbicacionPrincipal, *UbicacionFrecuente);
    if (vigente()) pantallaUbicaciones.salirA(fichaPerfil::fichaDePerfil);
}

bool guardar(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    if (!PeticionServidor::presente(*UbicacionPrincipal, "LONGITUD")) {
        motor::native::showAlert("", "Debes elegir tu ubicación principal", {"Aceptar"});
        return true;
    }
    if (!PeticionServidor::presente(*UbicacionFrecuente, "LONGITUD")) {
        motor::native::showAlert("", "Debes elegir tu ubicación frecuente", {"Aceptar"});
        return true;
    }
    const std::string frase = "No se ha podido realizar la actualización";
    PeticionServidor::enviar(
        {.ruta = "Persona/ActualizarUbicacionesPersona",
         .campos = {{"codigo_persona", menu_trab_prin::returncodigo()},
                    {"DatosUbicacionP", motor::codec::encodeJson(*UbicacionPrincipal)},
                    {"DatosUbicacionF", motor::codec::encodeJson(*UbicacionFrecuente)}},
         .estilo = PeticionServidor::Estilo::Error,
         .sinConexion = PeticionServidor::Aviso::conFrase(frase, "Registro"),
         .falloTransporte = PeticionServidor::Aviso::conFrase(frase),
         .noJson = PeticionServidor::Aviso::conTexto("No ha sido posible realizar la actualización, intentalo nuevamente"),
         .botonError = "Aceptar"},
        [vigente = pantallaUbicaciones.vigente()](const PeticionServidor::Respuesta& r) {
            networkListenerUbicaciones(vigente, r);
        });
    return true;
}

}  // namespace

Json listaTrasGuardar(const Json& lista, const Json& casa, const Json& frecuente) {
    const PeticionServidor::Columnas filas(lista, kColumnas);
    Json nueva = Json::object();
    for (const auto& c : kColumnas) nueva[c] = Json::array();
    bool hayCasa = false;
    bool hayFrecuente = false;
    const auto copiar = [&](const Json& registro, const char* clave, const Json& antes) {
        const Json* v = PeticionServidor::valor(registro, clave);
        nueva[clave].push_back(v ? *v : antes);
    };
    for (PeticionServidor::Fila f : filas) {
        const bool deCasa = esCasa(f);
        (deCasa ? hayCasa : hayFrecuente) = true;
        const Json& registro = deCasa ? casa : frecuente;
        for (const auto& c : kColumnas) {
            const Json* antes = f.valor(c);
            const Json previo = antes ? *antes : Json("");
            if (c == "LATITUD" || c == "LONGITUD" || c == "DIRECCION" || c == "NOMBRE_SEDE")
                copiar(registro, c.c_str(), previo);
            else
                nueva[c].push_back(previo);
        }
    }
    const auto agregar = [&](const Json& registro, int tipo) {
        for (const char* c : {"LATITUD", "LONGITUD", "DIRECCION", "NOMBRE_SEDE", "CIUDAD"}) copiar(registro, c, Json(""));
        const Json* localidad = PeticionServidor::valor(registro, "lOCALIDAD");
        if (!localidad) localidad = PeticionServidor::valor(registro, "LOCALIDAD");
        nueva["LOCALIDAD"].push_back(localidad ? *localidad : Json(""));
        nueva["TIPO"].push_back(tipo);
    };
    if (!hayCasa) agregar(casa, 3);
    if (!hayFrecuente) agregar(frecuente, 4);
    return nueva;
}

void main() {
    UbicacionPrincipal = UbicacionObrix::nuevoRegistro();
    UbicacionFrecuente = UbicacionObrix::nuevoRegistro();
    Object g = pantallaUbicaciones.abrir();
    const double f = fontsize;
    M::fondoFormulario(g);
    Object barra = M::fondoBarra("Ubicaciones", g);
    const double yBarra = barra.y();
    Object cancelar = txt::texto("Cancelar", limites::left() + 0.4 * f, yBarra, 3 * f, std::nullopt, "left", 2, "L",
                                 "blanco", g);
    button::botonInvisible(pantallaUbicaciones.ir(fichaPerfil::fichaDePerfil), cancelar.x() + cancelar.width() / 2,
                           yBarra, cancelar.width() / 2 + 0.2 * f, barra.height(), g, "cancelar_ubicaciones");
    Object guardarTexto = txt::texto("Guardar", limites::right() - 0.4 * f, yBarra, 3 * f, std::nullopt, "right", 2, "L",
                                     "blanco", g);
    button::botonInvisible(guardar, guardarTexto.x() - guardarTexto.width() / 2, yBarra,
                           guardarTexto.width() / 2 + 0.2 * f, barra.height(), g, "guardar_ubicaciones");

    const double arriba = yBarra + barra.height() / 2;
    auto scroll = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "scroll_ubicaciones");
    g.insert(scroll.object());
    Object contenido = scroll.content();
    const double izquierda = propiedades::centerX - 4.25 * f;
    double y = 0.9 * f;
    icono::icono_generico(izquierda + 0.3 * f, y, 0.5, contenido, "icono_casa");
    txt::texto("Mi casa", izquierda + 0.9 * f, y, 6 * f, std::nullopt, "left", 2, "M", std::nullopt, contenido);
    y += 1.1 * f;
    Object cajaCasa = cajaDireccion(scroll, y, "Dirección", UbicacionPrincipal, "caja_casa");
    y += 1.6 * f;
    icono::icono_generico(izquierda + 0.3 * f, y, 0.5, contenido, "icono_direccion");
    txt::texto("Ubicación frecuente", izquierda + 0.9 * f, y, 6 * f, std::nullopt, "left", 2, "M", std::nullopt,
               contenido);
    y += 1.1 * f;
    Object cajaFrecuente =
        cajaDireccion(scroll, y, "¿Dónde permaneces más tiempo?", UbicacionFrecuente, "caja_frecuente");
    prellenar(cajaCasa, cajaFrecuente);
}

void destroyInterface() { pantallaUbicaciones.cerrar(); }
bool visible() { return pantallaUbicaciones.visible(); }

}  // namespace actualizar_ubicacion
