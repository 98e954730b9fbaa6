#pragma once
// Where the home's controls lead. Every exit sets the current-screen mark and leaves the home for
// the next screen (the scaffold's one navigation call); screens that are not in the app yet open
// as marked stand-ins whose back arrow draws the home again.
#include <functional>
#include <string>

namespace menu_trab_prin {

void salirDelInicio(const std::string& marca, const std::function<void()>& abrir);
// The back action of the screens the home opens.
void volverAlInicio();

// The record's exits: the two test alerts' buttons and the shift in progress.
void abrirEditorIdentidad();
void abrirEditorUbicaciones();
void abrirDetalleTurno(const std::string& codigoServicio, const std::string& codigoArea);

// The interview screen ("entrevista") over the hidden home.
void abrirEntrevista();
// Removes the interview screen, leaving the home where it is (the home is being removed).
void cerrarEntrevistaSinVolver();

}  // namespace menu_trab_prin
