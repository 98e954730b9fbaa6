#pragma once
// The registration-complete notice, shown once per run 1000 ms after the first drawing of the
// home that follows a finished sign-up.
namespace menu_trab_prin {

// Step of every drawing: schedules the notice when the sign-up has just ended (or when it came
// due while the home was not shown).
void programarAvisoRegistro();
// Keeps a notice that is up above a new drawing of the home.
void traerAvisoAlFrente();

}  // namespace menu_trab_prin
