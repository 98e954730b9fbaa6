#pragma once
// The home: the worker's photo, name, area and rating, the emergency switch with the hourly price
// and the hours worked, the bell, the menu button, the three tabs and the banner the worker's
// state calls for. main() is the go-home action of every screen; the signed-in worker and the
// record's values it keeps are in campos.h.
#include <functional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "menu_trab_prin/campos.h"
#include "motor/scene/object.h"

namespace menu_trab_prin {

// Draws the home anew in its group "menu_trab_prin" (its previous drawing, if still there, is
// removed first).
void main();
// Removes the home's group; harmless when the home is not shown.
void destroyInterface();

// --- Accessors --------------------------------------------------------------------------------
// The person code: the home's own, or the program-wide one while the home holds none.
std::string returncodigo();
const std::string& returncodigo_rol();
// The hourly price as held ("" before any record).
const std::string& retunrvalorpersona();
bool returninicial();
// The worker's name as the home shows it.
std::string returnnombre_persona();
// The number of the worker's areas kept in the local store.
int cantidad_arear();

// --- The worker record ------------------------------------------------------------------------
// Sends Persona/ConsultarDatosPersona under the loading overlay; its reply goes to
// networkListenernombre.
void busqueda();
void networkListenernombre(const PeticionServidor::Respuesta& respuesta);
// Fills the home from the local row of DATOS_PERSONA (no tests, no shift-in-progress check).
void completar_datos();

// --- Drawing ----------------------------------------------------------------------------------
// The five-star row of the rating, its top at y (replaces the row of an earlier call).
void ver_calificacion(double y, const std::string& calificacion);
// The cached photo over the placeholder; nothing when no photo is cached.
void busqueda_foto();
// The registration-complete notice, on a group of its own over everything ("letreronuevo").
void letreronuevo();

// --- Touch handlers (they act on release) -----------------------------------------------------
bool ver_ofertas(const motor::TouchEvent& event);
bool ver_horarios(const motor::TouchEvent& event);
bool handleButtonEvent(const motor::TouchEvent& event);  // the "Turnos" tab
bool ver_notificaciones(const motor::TouchEvent& event);
bool ingresar_perfil(const motor::TouchEvent& event);
bool configurar_precio_perfil(const motor::TouchEvent& event);
bool ir_historial(const motor::TouchEvent& event);
bool agendar_nuevamente_entrevista(const motor::TouchEvent& event);
bool irAcontacto(const motor::TouchEvent& event);
bool cancelar_horario(const motor::TouchEvent& event);
bool agendar_entrevista2(const motor::TouchEvent& event);
// The handler of a link of the registration-complete notice.
motor::TouchListener RedirigirExterno(const std::string& enlace);

}  // namespace menu_trab_prin
