/*
 * Runs one repeating timer per shift code and on each tick sends the last position the location
 * listener stored. The series share that position and the listener, which is added when a series
 * starts and removed once the last one is gone. A tick first asks for the connection and reads the
 * position only in the answer, so the report carries the newest one.
 */
#include "Controlador/reportesPosicion.h"

#include <map>
#include <optional>

#include "PeticionServidor/PeticionServidor.h"
#include "comma_value.h"
#include "motor/location/location.h"
#include "motor/native/alert.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace reportesPosicion {
namespace {

constexpr const char* kEscucha = "ObtenerCoordenadas";

struct Posicion {
    double latitud = 0;
    double longitud = 0;
};

std::optional<Posicion> posicion;  // the device's last position, absent until it gives one
std::map<std::string, motor::timer::Handle>& series() {
    static std::map<std::string, motor::timer::Handle> porTurno;
    return porTurno;
}

void ObtenerCoordenadas(const motor::location::Update& u) {
    // An update without a position clears the stored one, so the reports pause rather than repeat
    // an old place.
    if (u.hasPosition)
        posicion = Posicion{u.latitude, u.longitude};
    else
        posicion.reset();
}

void EnviarCoordenadas(const std::string& codigo) {
    PeticionServidor::verificarConexion([codigo](bool alcanzable) {
        if (!alcanzable) {
            motor::native::showAlert(propiedades::nombreApp, "No se encuentran coordenadas", {"OK"});
            return;
        }
        // Without a position this tick sends nothing; the timer keeps running and a later tick
        // tries again.
        if (!posicion) return;
        PeticionServidor::enviar({.ruta = "Georreferenciacion/InsertarCoordenadas",
                                  .campos = {{"codigo_servicio_disponibilidad", codigo},
                                             {"latitud", textoNumero(posicion->latitud)},
                                             {"longitud", textoNumero(posicion->longitud)}},
                                  .estilo = PeticionServidor::Estilo::Error,
                                  .espera = false,
                                  .tituloError = propiedades::nombreApp});
    });
}

// Must run after the map has changed: called before the erase, it would still count the series
// being stopped.
void soltarUbicacionSiNoQuedan() {
    if (!series().empty()) return;
    motor::location::removeListener(kEscucha);
    posicion.reset();
}

}  // namespace

void iniciar(const std::string& codigo) {
    // A second start would overwrite the handle and leave the first timer running with no way to
    // cancel it.
    if (series().count(codigo)) return;
    motor::location::addListener(kEscucha, ObtenerCoordenadas);
    // The final 0 sets no repeat limit, so the series ends only by being cancelled.
    series()[codigo] = motor::timer::performWithDelay(kIntervaloMs, [codigo](int) { EnviarCoordenadas(codigo); }, 0);
}

void detener(const std::string& codigo) {
    auto it = series().find(codigo);
    if (it == series().end()) return;
    motor::timer::cancel(it->second);
    series().erase(it);
    soltarUbicacionSiNoQuedan();
}

void detenerTodas() {
    for (auto& [codigo, timer] : series()) motor::timer::cancel(timer);
    series().clear();
    soltarUbicacionSiNoQuedan();
}

// The codes come out in ascending order, because the map is sorted by key.
std::vector<std::string> activas() {
    std::vector<std::string> codigos;
    for (const auto& [codigo, timer] : series()) codigos.push_back(codigo);
    return codigos;
}

}  // namespace reportesPosicion
