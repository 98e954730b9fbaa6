/*
 * Keeps one shared JSON record in step with a map, an address field and the caller's label. A tap
 * or the position button stores coordinates at once; the place names follow when the geocoder
 * answers, and the address field is then rebuilt from the record. The map, the label and the field
 * are file-level variables, so they belong to the latest opening. Work that finishes later first
 * asks a vigente() token taken from the page and does nothing once that fails. "Guardar" copies
 * the typed texts into the record, and only then is the label updated.
 */
#include "Pantallas/Ubicacion/UbicacionObrix.h"

#include <algorithm>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/map/map_view.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace UbicacionObrix {
namespace {

pantalla::Pantalla pantallaMapa{"UbicacionObrix"};
motor::map::MapView mapa;
motor::Object etiquetaLlamador;
motor::Object campoDireccion;
// Kept from the layout because geocoding answers rebuild the field later, when the layout's own
// variables are gone.
double yCampoDireccion = 0;

constexpr double kLatitudCentro = 4.598889;
constexpr double kLongitudCentro = -74.080833;
constexpr double kRegion = 0.05;
const char* const kMarcador = "Imagenes/IconoMarcador.png";

// A missing part is stored as the text "nil", so the key is still written; textoMostrado turns it
// back into an empty field.
std::string oNil(const std::optional<std::string>& v) { return v.value_or("nil"); }

std::string ciudadDe(const motor::map::Address& a) {
    if (a.city) return *a.city;
    return oNil(a.regionDetail);
}

// Tests presence, not value, so a coordinate of 0 counts. ColocarPosicion relies on this before it
// dereferences both numbers.
bool tieneCoordenadas(const motor::Json& r) {
    return PeticionServidor::leerNumero(r, "LATITUD") && PeticionServidor::leerNumero(r, "LONGITUD");
}

// Only the boolean true or the exact text "true" counts; a number such as 1 does not.
bool estadoConocido(const motor::Json& r) {
    const motor::Json* v = PeticionServidor::valor(r, "ESTADO");
    if (!v) return false;
    return (v->is_boolean() && v->get<bool>()) || (v->is_string() && v->get<std::string>() == "true");
}

// Clearing first keeps a single marker on the map: the new position replaces the previous one.
void ponerMarcador(double lat, double lon) {
    mapa.removeAllMarkers();
    mapa.addMarker(lat, lon, kMarcador);
}

}  // namespace

DatosUbicacion nuevoRegistro() { return std::make_shared<motor::Json>(motor::Json::object()); }

std::string textoMostrado(const motor::Json& registro, const char* clave) {
    const std::string t = PeticionServidor::leerTexto(registro, clave).value_or("");
    return t == "nil" ? "" : t;
}

void aplicarToque(motor::Json& r, const motor::map::Address& a) {
    if (a.isError) return;
    r["CIUDAD"] = ciudadDe(a);
    // With street "Calle 10" and detail "5-20" the address is "Calle 10 5-20"; with one of them it
    // is that one alone; with neither it falls back to the city just stored, so CIUDAD must be set
    // before this.
    if (!a.street && !a.streetDetail)
        r["DIRECCION"] = r["CIUDAD"];
    else if (!a.street)
        r["DIRECCION"] = *a.streetDetail;
    else if (a.streetDetail)
        r["DIRECCION"] = *a.street + " " + *a.streetDetail;
    else
        r["DIRECCION"] = *a.street;
    r["lOCALIDAD"] = oNil(a.cityDetail);
}

void aplicarPosicion(motor::Json& r, const motor::map::Address& a) {
    if (a.isError) return;
    r["CIUDAD"] = ciudadDe(a);
    // City detail "Chapinero" with street detail "12-34" gives "Chapinero 12-34"; without a street
    // detail it is "Chapinero" alone. The street itself is not used here, unlike after a tap.
    r["DIRECCION"] = a.streetDetail ? oNil(a.cityDetail) + " " + *a.streetDetail : oNil(a.cityDetail);
    r["lOCALIDAD"] = oNil(a.cityDetail);
}

// DIRECCION is left alone so that the address already in the record survives the lookup and
// reappears in the rebuilt field.
void aplicarConocida(motor::Json& r, const motor::map::Address& a) {
    if (a.isError) return;
    r["CIUDAD"] = ciudadDe(a);
    r["lOCALIDAD"] = oNil(a.cityDetail);
}

void ColocarCuadroTexto(motor::Object grupo, DatosUbicacion registro) {
    // The old field goes first, so that one field at a time answers to "ubicacion_input", the key
    // GuardarCoordenadas reads. The new one starts from the record, so text typed but not yet
    // saved is replaced.
    campoDireccion.remove();
    const std::string direccion = textoMostrado(*registro, "DIRECCION");
    campoDireccion = input::textField(grupo, propiedades::centerX, yCampoDireccion, "ubicacion_direccion", "Dirección",
                                      std::nullopt, "ubicacion_input", direccion);
}

motor::TouchListener PosicionActual(DatosUbicacion registro) {
    return [registro](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        const auto posicion = mapa.currentLocation();
        if (!posicion) return true;  // the device has no position to report
        ponerMarcador(posicion->latitude, posicion->longitude);
        (*registro)["LATITUD"] = posicion->latitude;
        (*registro)["LONGITUD"] = posicion->longitude;
        mapa.setCenter(posicion->latitude, posicion->longitude, true);
        // The coordinates are already in the record by now, so an error from the geocoder leaves
        // them in place and only the names and the field unchanged.
        mapa.nearestAddress(posicion->latitude, posicion->longitude,
                            [registro, vigente = pantallaMapa.vigente()](const motor::map::Address& a) {
                                if (!vigente() || a.isError) return;
                                aplicarPosicion(*registro, a);
                                ColocarCuadroTexto(pantallaMapa.grupo(), registro);
                            });
        return true;
    };
}

motor::TouchListener GuardarCoordenadas(DatosUbicacion registro, motor::Object grupo) {
    // The closure is mutable so that it can call remove() on its own copy of grupo.
    return [registro, grupo](const motor::TouchEvent& e) mutable {
        if (e.phase != motor::Phase::Ended) return true;
        // Coordinates alone are not enough: CIUDAD comes from a successful geocoding answer or
        // from the caller's record. With a new record, pressing "Guardar" before the first answer
        // shows this alert and keeps the picker open.
        if (!PeticionServidor::presente(*registro, "CIUDAD")) {
            motor::native::showAlert("", "Debes escoger primero la ubicación", {"Aceptar"});
            return true;
        }
        (*registro)["DIRECCION"] = valoresFormulario::texto("ubicacion_input");
        (*registro)["NOMBRE_SEDE"] = valoresFormulario::texto("nombreUbicacion_input");
        // Both texts are read while their fields still stand in this group; the label is the
        // caller's and is set from the record afterwards.
        grupo.remove();
        etiquetaLlamador.setText(PeticionServidor::texto(*registro, "DIRECCION"));
        return true;
    };
}

void ColocarPosicion(DatosUbicacion registro) {
    mapa.removeAllMarkers();
    // Both conditions are needed: a record with coordinates but no true ESTADO places no marker,
    // and neither does a new, empty one.
    if (!estadoConocido(*registro) || !tieneCoordenadas(*registro)) return;
    const double lat = *PeticionServidor::leerNumero(*registro, "LATITUD");
    const double lon = *PeticionServidor::leerNumero(*registro, "LONGITUD");
    mapa.addMarker(lat, lon, kMarcador);
    mapa.setCenter(lat, lon, true);
    mapa.nearestAddress(lat, lon, [registro, vigente = pantallaMapa.vigente()](const motor::map::Address& a) {
        if (!vigente() || a.isError) return;
        aplicarConocida(*registro, a);
        ColocarCuadroTexto(pantallaMapa.grupo(), registro);
    });
}

DatosUbicacion VisualizarUbicacion(DatosUbicacion registro, motor::Object etiqueta) {
    // Given null, the caller can reach the new record only through the returned pointer. A value
    // that is not an object is instead replaced in place, so the caller's own pointer sees the
    // change.
    if (!registro) registro = nuevoRegistro();
    if (!registro->is_object()) *registro = motor::Json::object();
    etiquetaLlamador = etiqueta;
    motor::Object g = pantallaMapa.abrir();
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double W = motor::screen::visibleWidth();
    // The caller's screen lies beneath: nothing of it takes a touch while the picker shows.
    button::botonInvisible(nullptr, cx, propiedades::centerY, 768, 1024, g, "");
    motor::Object barra = M::fondoyBarra("Perfil Vidizuv", g);
    const double yBarra = barra.y();
    icono::icono_regresar(0.6 * f, yBarra, 0, g);
    button::botonInvisible(controlBotones::removerWebView(g), limites::left() + 0.6 * f, yBarra, 2.5 * f, 2.3 * f, g,
                           "volver_mapa");

    double y = yBarra + barra.height() / 2 + 0.8 * f;
    motor::Object edita = txt::texto("Edita la dirección", limites::left() + 0.5 * f, y, 0.7 * W, std::nullopt, "left",
                                     2, "M", std::nullopt, g);
    icono::icono_gps(limites::right() - f, y, 0.7 * f, g);
    button::botonInvisible(PosicionActual(registro), limites::right() - f, y, 0.7 * f, 1.2 * f, g, "posicion_actual");

    yCampoDireccion = edita.y() + edita.height() / 2 + 0.9 * f;
    // ColocarCuadroTexto begins by removing the current field; emptying the handle keeps that call
    // off a field from an earlier opening.
    campoDireccion = {};
    ColocarCuadroTexto(g, registro);

    // On a short screen the map gives way, so the name field stays clear of "Guardar".
    const double libre = limites::bottom() - 2.0 * f - (yCampoDireccion + 0.75 * f) - 1.7 * f;
    // The map takes at most 45% of the height and at least 2 f, even when less is free. With f =
    // 40 and a height of 1000, a free space of 600 gives 450, 300 gives 300 and 50 gives 80.
    const double altoMapa = std::max(2.0 * f, std::min(0.45 * propiedades::height(), libre));
    // The map is placed by its centre, hence the half height added to its top edge.
    const double yMapa = yCampoDireccion + 0.75 * f + altoMapa / 2;
    mapa = motor::map::newMapView(g, cx, yMapa, W, altoMapa);
    mapa.setId("mapa_ubicacion");
    mapa.setMapType("standard");
    mapa.setRegion(kLatitudCentro, kLongitudCentro, kRegion, kRegion, true);

    const std::string sede = textoMostrado(*registro, "NOMBRE_SEDE");
    input::textField(g, cx, yMapa + altoMapa / 2 + 0.9 * f, "ubicacion_nombre", "Nombre personalizado (Casa, Universidad)",
                     std::nullopt, "nombreUbicacion_input", sede);

    button::BtnVerdeTexto(cx, limites::bottom() - 1.2 * f, g, "guardar_ubicacion", GuardarCoordenadas(registro, g),
                          "Guardar", 0.85 * motor::screen::safeWidth());

    motor::timer::performWithDelay(1000, [registro, vigente = pantallaMapa.vigente()](int) {
        if (vigente()) ColocarPosicion(registro);
    });

    mapa.addMapTapListener([registro, vigente = pantallaMapa.vigente()](const motor::map::MapTap& t) {
        if (!vigente()) return;
        (*registro)["LATITUD"] = t.latitude;
        (*registro)["LONGITUD"] = t.longitude;
        ponerMarcador(t.latitude, t.longitude);
        // The lookup reuses the listener's token, so an answer that comes after the page has gone
        // touches neither the record nor the field.
        mapa.nearestAddress(t.latitude, t.longitude, [registro, vigente](const motor::map::Address& a) {
            if (!vigente() || a.isError) return;
            aplicarToque(*registro, a);
            ColocarCuadroTexto(pantallaMapa.grupo(), registro);
        });
    });
    // Returned while the picker is still showing; the taps and "Guardar" fill this same object
    // later.
    return registro;
}

// Closing undoes nothing in the record: coordinates and names written by earlier taps stay there
// without "Guardar".
void destroyInterface() { pantallaMapa.cerrar(); }
bool visible() { return pantallaMapa.visible(); }

}  // namespace UbicacionObrix
