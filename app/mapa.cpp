#include "mapa.h"

#include "Vista/M.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/codec/numbers.h"
#include "motor/location/location.h"
#include "motor/map/map_view.h"
#include "propiedades.h"

namespace mapa {
namespace {

pantalla::Pantalla pantallaMapa{"mapa"};
constexpr const char* kEscucha = "mapa";

// Where the map stands before the device gives a position: Bogotá.
constexpr double kLatitud = 4.60971;
constexpr double kLongitud = -74.08175;
constexpr double kSpan = 0.05;

motor::map::MapView& vista() {
    // Never destroyed at exit, when the engine it paints with is gone.
    static auto* guardado = new motor::map::MapView();
    return *guardado;
}

void ubicar(const motor::location::Update& u, motor::Object linea) {
    if (!u.hasPosition) return;
    motor::map::MapView& m = vista();
    linea.setText("Current location: " + motor::codec::numberText(u.latitude) + "," + motor::codec::numberText(u.longitude));
    m.removeAllMarkers();
    m.setRegion(u.latitude, u.longitude, kSpan, kSpan);
    m.addMarker(u.latitude, u.longitude, "Imagenes/calificacion_c.png");
}

}  // namespace

void main() {
    motor::Object g = pantallaMapa.abrir();
    M::fondoyBarra("mapa", g);
    motor::map::MapView& m = vista();
    m = motor::map::newMapView(g, propiedades::centerX, propiedades::centerY, 400, 580);
    m.setMapType("standard");
    m.setRegion(kLatitud, kLongitud, kSpan, kSpan);
    motor::Object linea = txt::textoCentrado("", propiedades::centerX, propiedades::centerY + 290 + 0.3 * fontsize, 0.4 * fontsize, g,
                                             "ubicacion_actual", "Ubuntu-R");
    // Without a position (none yet, or none allowed) the map keeps its default region and no marker.
    if (auto posicion = m.currentLocation()) {
        motor::location::Update u;
        u.hasPosition = true;
        u.latitude = posicion->latitude;
        u.longitude = posicion->longitude;
        ubicar(u, linea);
        return;
    }
    // One answer is enough: the first update places the marker (or says there is no position),
    // and the device's location is let go.
    motor::location::removeListener(kEscucha);
    motor::location::addListener(kEscucha, [vigente = pantallaMapa.vigente(), linea](const motor::location::Update& u) {
        motor::location::removeListener(kEscucha);
        if (vigente()) ubicar(u, linea);
    });
}

}  // namespace mapa
