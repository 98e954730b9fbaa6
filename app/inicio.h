#pragma once
// The start-up sequence, run once when the process starts: app settings, services, modules, the
// general parameters request, the splash, then the back-key, error and notification handlers.
#include <functional>

#include "motor/touch/keys.h"

namespace inicio {

void arrancar();

// Android's back key: its release shows the exit alert and is consumed.
bool listenerOnKeyEvent(const motor::keys::KeyEvent& event);
void metodoShowAlert();
void listenerOnClick(int index);

// The first screen the sequence opens: the app binary sets the splash; until set, a stand-in
// (tests of the sequence alone).
void fijarPantallaInicial(std::function<void()> abrir);

}  // namespace inicio
