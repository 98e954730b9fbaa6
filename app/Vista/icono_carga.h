#pragma once
// The loading overlay: greys the screen, turns a spinner and swallows every touch while a request
// the screen waits for runs. One at a time: raising it again replaces the one that is up.
namespace icono {
void PantallaCarga(bool on);
// Whether an overlay is up (for tests and the automation driver).
bool cargaVisible();
}  // namespace icono
