#pragma once
// What the studies and the work-experience sections of the profile share: the frame of their
// list and form screens, the list of the worker's entries from the profile summary, the typed
// start and end dates with their checks, the "currently here" tick, the description limit and the
// save. Each section keeps its own fields, checks and request; this is the pattern they follow.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PeticionServidor/PeticionServidor.h"
#include "Vista/pantalla.h"
#include "motor/codec/json.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace hojaDeVida {

// ---- the frame ----

struct Marco {
    motor::Object grupo;              // the screen's group
    motor::widgets::ScrollView scroll;  // below the intro text, above the green button
    double anchoCampos = 0;           // the width of a full-width field or card
};

// A full-screen blocker, the title bar with `titulo`, the back arrow leading to `volver` (its hit
// area named `idVolver`), the intro text, and the scroll view `idScroll` down to the room the
// green button at the bottom takes.
Marco marco(pantalla::Pantalla& p, const std::string& titulo, const std::string& intro, accionNavegacion volver,
            const std::string& idVolver, const std::string& idScroll);

// The green full-width button at the bottom of the screen.
motor::Object botonInferior(const Marco& m, const std::string& id, const std::string& etiqueta,
                            motor::TouchListener listener);

// ---- the list ----

struct Lista {
    const char* bloque;             // "ESTUDIOS", "EXPERIENCIA"
    const char* columnaConteo;      // the column whose length counts the entries
    // Draws entry i of the block as a card centred on x at y; the toolkit's card components.
    std::function<double(const motor::Json&, double x, double y, double w, motor::Object parent, int i)> tarjeta;
    std::string idBoton, etiquetaBoton;  // the green button that opens the add form
    accionNavegacion formulario;
};

// Loads the profile summary of the signed-in worker's role and draws one card per entry of the
// block, top to bottom, then the button to the form. Offline: the search alert, no cards and no
// button. A transport failure or an undecodable reply draws nothing more.
void cargarLista(pantalla::Pantalla& p, const Marco& m, Lista lista);

// ---- the form ----

// A date as the worker typed it.
struct Fecha {
    std::string dia, mes, anio;
};

// The label and the three number fields of a date, at y in the scroll view's content. The fields
// write `dia_input<sufijo>`, `mes_input<sufijo>` and `year_input<sufijo>`; their hit areas are
// named `dia_<id>`, `mes_<id>` and `anio_<id>`. Returns the groups of the three fields.
struct CamposFecha {
    motor::Object dia, mes, anio;
};
CamposFecha filaFecha(const Marco& m, double y, const std::string& etiqueta, const std::string& sufijo,
                      const std::string& id);
Fecha leerFecha(const std::string& sufijo);

// An empty tick box with its text at y; each tap toggles it and tells `alCambiar` the new state.
void casilla(const Marco& m, double y, const std::string& texto, const std::string& id,
             std::function<void(bool marcada)> alCambiar);

// "Currently here": ticked fills the end date with today's day, month and year (no leading
// zeros); unticked empties the three fields, whose hints return.
void llenarFechaFin(const CamposFecha& fin, bool marcada);

// A text field of the form, full width, at y.
motor::Object campo(const Marco& m, double y, const std::string& id, const std::string& hint,
                    const std::string& varName, const std::string& tipo = "default");
// The multi-line description box at y (its top edge); returns the y below it.
double cajaDescripcion(const Marco& m, double y, const std::string& id, const std::string& hint,
                       const std::string& varName);
// The touch-inert strip that ends the scroll content at y.
void finContenido(const Marco& m, double y);

// ---- the checks ----

// The checks of the start date, then those of the end date, in their order; the first that fails
// gives its message. A year counts when it has four digits and is 1950 or later; a start year
// must not lie after `anioActual`. Day and month are bounded above only (31 and 12); a day or
// month that is no number is refused as out of bounds.
std::optional<std::string> comprobarFechas(const Fecha& inicio, const Fecha& fin, int anioActual);

// The description limit: 100 bytes of UTF-8.
constexpr std::size_t kMaxDescripcion = 100;
inline const char* kDescripcionLarga = "La descripción debe ser máximo de 100 carácteres.";

// The empty optional text sent as a single blank.
std::string oBlanco(const std::string& texto);
// "day/month/year" as typed.
std::string fechaEnviada(const Fecha& f);
int anioActual();

// ---- the save ----

// Sends the save of `ruta` (judged by `flag`): a refusal shows the server's `error` and keeps the
// form; a transport failure or an undecodable reply keeps the form too; a save leaves the form
// for `alGuardar`. Offline: the "Registro" alert and nothing sent.
void guardar(pantalla::Pantalla& p, motor::log::Literal ruta, std::vector<PeticionServidor::Campo> campos,
             accionNavegacion alGuardar);

}  // namespace hojaDeVida
