/*
 * Turns the reply already held by the home into a scrolling list of rows, with no request of its
 * own. Opening first empties the row store and saves the server's count, then builds the bar and
 * the scroll view, and last fills the view, because the rows are drawn into its content. Each
 * reply row is copied into the shared vector and drawn at a height worked out from its position.
 * The arrow on a row either hands a drag to the scroll view or shows the full text.
 */
#include "notificaciones.h"

#include <optional>
#include <vector>

#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "propiedades.h"
#include "texto_utf8.h"

namespace notificaciones {
namespace {

pantalla::Pantalla pantallaNotificaciones{"notificaciones"};

// Counted in bytes, so accented letters, which take two in UTF-8, use up the limit faster than
// plain ones.
constexpr std::size_t kLimiteBytes = 100;
// Centre of the first row within the list; with the step below, row 3 is centred on 80 + 150 * 2 =
// 380.
constexpr double kPrimeraFila = 80;
constexpr double kPasoFila = 150;

// Per row, by row number from 1: the notification as the reply gave it.
struct Notificacion {
    std::string codigo;
    std::string texto;
    std::string fecha;
    std::string hora;
};
// Emptied when the screen opens, not when it closes, so old rows remain here in between.
std::vector<Notificacion> lista;
motor::widgets::ScrollView vista;

// The server's count as the home last received it; none while the home has no notifications
// reply (not asked yet, failed, or still on its way).
std::optional<int> cuentaDelServidor() {
    // Tells "no reply" apart from a count of zero: zero is a real count and is stored, while no
    // reply leaves the stored count alone.
    if (menu_trab_prin::notificaciones_cargadas.is_null()) return std::nullopt;
    return menu_trab_prin::cantidad_not;
}

// The arrow hands a drag to the list; a release shows the notification's full text.
motor::TouchListener flecha(const std::string& texto) {
    // The text is copied into the listener, because the row it came from may move when the vector
    // grows.
    return [texto](const motor::TouchEvent& e) {
        // Movement below the threshold is ignored, so a slightly unsteady tap still ends in the
        // alert.
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
            vista.takeFocus(e);
            return true;
        }
        if (e.phase == motor::Phase::Ended) motor::native::showAlert("", texto, {"Aceptar"});
        return true;
    };
}

// n starts at 1 and also goes into the ids of the row and its controls.
void mostrar_notificacion(int n, const Notificacion& nota) {
    const double cx = propiedades::centerX;
    const double S = motor::screen::safeWidth();
    const double ancho = motor::screen::visibleWidth() - 170;
    const double y = kPrimeraFila + kPasoFila * (n - 1);
    motor::Object fila = motor::display::newGroup(vista.content());
    fila.setId("notificacion_" + std::to_string(n));
    // The row's background takes no action: a drag on it still moves the list.
    button::BtnGenericoRect(cx, y, 0.93 * S, 0.15 * motor::screen::safeHeight(), fila, "fondo_busqueda",
                            "fondo_notificacion_" + std::to_string(n), panel::scroller);
    motor::Object fecha =
        txt::textoGenerico(nota.fecha + " " + nota.hora, "Ubuntu-L", 15, ancho, 0, "center", cx - 130, y - 50, fila);
    // The text is placed using the drawn height of the date above it, so it moves down if the date
    // takes more room.
    txt::textoGenerico(textoDeFila(nota.texto), "Ubuntu-L", 20, ancho, 0, "center", cx - 20, y + fecha.height() - 10,
                       fila);
    button::BtnGenerico(cx + 0.4 * S, y, 0.8, fila, "icono_siguiente", "ver_notificacion_" + std::to_string(n),
                        flecha(nota.texto));
}

void busqueda_notificaciones() {
    const motor::Json& r = menu_trab_prin::notificaciones_cargadas;
    // A reply that is not an object, or has no readable "tam", counts as zero and leads to the
    // alert.
    const int tam = r.is_object() ? static_cast<int>(PeticionServidor::leerNumero(r, "tam").value_or(0)) : 0;
    if (tam <= 0) {
        motor::native::showAlert("", "No tienes ninguna notificación", {"OK"});
        return;
    }
    for (const PeticionServidor::Fila& f :
         PeticionServidor::Columnas(r, {"C_NOTIFIC", "I_COD_NOTIFIC", "D_FEC_NOTIF", "D_HOR_NOTIF"}, "tam")) {
        // The row is stored first, so the new size is its number, starting at 1.
        lista.push_back({f.texto("I_COD_NOTIFIC"), f.texto("C_NOTIFIC"), f.texto("D_FEC_NOTIF"), f.texto("D_HOR_NOTIF")});
        mostrar_notificacion(static_cast<int>(lista.size()), lista.back());
    }
}

}  // namespace

std::string textoDeFila(const std::string& texto) { return texto_utf8::resumir(texto, kLimiteBytes); }

void main() {
    lista.clear();
    // Runs before drawing, so the count is saved even when the list turns out empty.
    if (const auto cuenta = cuentaDelServidor())
        filesqlite::Insertar_valores_notificacion(menu_trab_prin::returncodigo(), std::to_string(*cuenta));

    motor::Object g = pantallaNotificaciones.abrir();
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra("Notificaciones", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(regresar_pantalla, limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");
    // 413.83 units wide, centred on the top edge.
    if (const auto lado = motor::display::imageSize("Imagenes/fondo_combo_over.png"); lado && lado->width > 0)
        icono::icono_generico(propiedades::centerX, limites::top(), 413.83 / lado->width, g, "fondo_combo_over");
    // The bar's y is its centre, so half its height is added to reach the lower edge where the
    // list begins.
    const double arriba = barra.y() + barra.height() / 2;
    vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "lista_notificaciones");
    g.insert(vista.object());
    busqueda_notificaciones();
}

void destroyInterface() { pantallaNotificaciones.cerrar(); }

bool regresar_pantalla(const motor::TouchEvent& e) {
    if (e.phase == motor::Phase::Ended) pantallaNotificaciones.salirA(menu_trab_prin::main);
    return true;
}

// The visibility test is needed because the vector keeps its rows after the screen closes.
int filas() { return pantallaNotificaciones.visible() ? static_cast<int>(lista.size()) : 0; }

}  // namespace notificaciones
