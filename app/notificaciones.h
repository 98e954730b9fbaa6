#pragma once
// The notifications list, opened by the home's bell. It lists the notifications of the reply the
// home received on its last drawing (it asks the server nothing itself) and, when the home knows
// the server's count, stores it as the seen count, so the home's badge then counts only the
// notifications that arrive afterwards.
#include <string>

#include "motor/scene/object.h"

namespace notificaciones {

// Opens the screen; the bell calls it once the home is gone.
void main();
// Removes the screen's group.
void destroyInterface();

// The back arrow's handler: on release, removes the screen and draws the home.
bool regresar_pantalla(const motor::TouchEvent& event);

// What a row shows of a notification's text: the whole text up to 100 bytes, else its first 100
// bytes (fewer when the 100th would split a character) and "...".
std::string textoDeFila(const std::string& texto);

// Rows drawn on the current list (tests, automation).
int filas();

}  // namespace notificaciones
