// The five-star rows: read-only for showing a rating, selectable for giving one.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Vista/button.h"
#include "Vista/destino.h"
#include "Vista/icono.h"
#include "Vista/valoresFormulario.h"
#include "motor/codec/numbers.h"
#include "motor/touch/touch.h"

namespace icono {
namespace {

using motor::Directory;
using motor::Object;

constexpr int kEstrellas = 5;
constexpr double kRelleno = 0.85;  // filled stars and the selectable row's stars, of the star size

Object estrella(Object group, const std::string& file, double x, double y, double side) {
    Object img = motor::display::newImageRect(vista::destino(group), file, Directory::Resource, side, side);
    img.setPosition(x, y);
    return img;
}

// The filled stars of the last tap on each selectable row, by the row's key.
std::map<std::string, Object>& rellenas() {
    // Shared by all rows in the program, which is why two rows with the same key would clear each
    // other's filled stars.
    static std::map<std::string, Object> porClave;
    return porClave;
}

// Drops entries whose filled stars were removed along with their screen. It runs when a new
// selectable row is built, which keeps the map from growing with every screen visited.
void olvidarFilasIdas() {
    std::erase_if(rellenas(), [](const auto& entry) { return !entry.second.alive(); });
}

using vista::receptorDeArrastre;

// The whole text must be a number from 1 to 5: "3" gives 3, while "3a", "6" and an empty text give
// 0, which the listener takes as no star.
int numeroDeEstrella(const std::string& id) {
    int n = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), n);
    if (error != std::errc() || end != id.data() + id.size() || n < 1 || n > kEstrellas) return 0;
    return n;
}

}  // namespace

// With x = 100, size = 20 and rating 3.7 the row starts at 60, the rating is floored to 3, the
// filled stars sit at 60, 80 and 100, and the result is 120.
double estrellasCentradas(double x, double y, double rating, double size, Object group) {
    const double inicio = x - 2 * size;
    Object fila = motor::display::newGroup(vista::destino(group));
    for (int i = 0; i < kEstrellas; ++i)
        estrella(fila, "Imagenes/icono_calificacion.png", inicio + i * size, y, size);
    // Outside 0 to 5 the row still has only five stars to fill.
    const int llenas = std::isfinite(rating) ? static_cast<int>(std::clamp(std::floor(rating), 0.0, 5.0)) : 0;
    // Drawn after the empty stars, so they lie on top of them. The finiteness test above comes
    // first because converting a NaN to int is undefined.
    for (int i = 0; i < llenas; ++i)
        estrella(fila, "Imagenes/icono_calificacion_c.png", inicio + i * size, y, kRelleno * size);
    return inicio + llenas * size;
}

double estrellasCentradas(double x, double y, const std::string& rating, double size, Object group) {
    return estrellasCentradas(x, y, motor::codec::numberFromText(rating).value_or(0), size, group);
}

// A null pointer is replaced first, since building a std::string from null is undefined.
double estrellasCentradas(double x, double y, const char* rating, double size, Object group) {
    return estrellasCentradas(x, y, std::string(rating ? rating : ""), size, group);
}

std::string estrellasCentradasSeleccionables(double x, double y, double count, double size, Object group,
                                             const std::string& key, const std::string& variable) {
    olvidarFilasIdas();
    // Resolved once here, so the hit areas, the empty stars and the listener all work on the same
    // group.
    group = vista::destino(group);
    const double inicio = x - 2 * size;
    const double lado = kRelleno * size;
    // The listener gets the left star's centre, not the row's middle. One listener serves all five
    // areas and tells them apart by the id, "1" to "5".
    const Listener listener = ImprimeRellenas(inicio, y, count, size, group, key, variable);
    for (int i = 1; i <= kEstrellas; ++i) {
        const double cx = inicio + (i - 1) * size;
        // The hit area is passed half the side: it is made twice as wide, exactly the star.
        Object area = button::botonInvisible(listener, cx, y, lado / 2, lado, group, std::to_string(i));
        area.setProp("iden", variable);
        estrella(group, "Imagenes/icono_calificacion.png", cx, y, lado);
    }
    return key;
}

Listener ImprimeRellenas(double x, double y, double, double size, Object group, const std::string& key,
                         const std::string& variable) {
    // Everything is captured by value because the listener runs long after this call has returned.
    return [x, y, size, group, key, variable](const motor::TouchEvent& e) {
        // A drag that starts on a star is handed to the scrolling view, so it scrolls the screen
        // instead of giving a rating.
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
            motor::touch::handOver(e, receptorDeArrastre(group));
            return;
        }
        if (e.phase != motor::Phase::Ended) return;
        const int n = numeroDeEstrella(e.target().id());
        if (n == 0) return;
        // The first tap on a row creates an empty entry here. Removing the earlier group matters
        // when the rating drops: after 4 and then 2, stars 3 and 4 would otherwise stay filled.
        Object& previas = rellenas()[key];
        previas.remove();
        valoresFormulario::set(variable, n);
        // One group holds the n stars, so the next tap can remove them with a single call.
        Object llenas = motor::display::newGroup(vista::destino(group));
        for (int i = 0; i < n; ++i) estrella(llenas, "Imagenes/estrella_rellena.png", x + i * size, y, kRelleno * size);
        previas = llenas;
    };
}

}  // namespace icono
