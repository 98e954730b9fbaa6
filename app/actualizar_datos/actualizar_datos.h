#pragma once
// The identity editor "Información identidad": names, identity document, birth date, e-mail,
// phone, the profile text and the photos of the health and tax proofs. It loads the worker's
// record, checks the fields as they are typed and again on saving, holds the save while the
// terms are pending (the terms screen opens over it), sends the record, uploads the proofs and
// returns to the profile hub.
#include <string>

namespace actualizar_datos {

// With mode 1 the form is filled from the worker's record on the server. A second argument is
// accepted and not used.
void main(int modo = 0, int ignorado = 0);
void destroyInterface();
bool visible();

// Kept across openings: the terms flag ("0" while the terms are pending, "" before any load),
// the document type as sent.
inline std::string terminosacpetados;
inline std::string tipo_documento;
// The birth date as sent: day, month and year fields joined by "-".
inline std::string fecha_nacimiento;

// Whether the flag holds the save for the terms: the text "0" or the number 0.
bool terminosPendientes(const std::string& bandera);

// The rules a date field's text meets when its editing ends: accepted, what its label shows, or
// the alert of a refusal.
struct Regla {
    bool aceptado = false;
    std::string mostrado;
    std::string alerta;
};
Regla reglaDia(const std::string& texto);
Regla reglaMes(const std::string& texto);
// The age is reckoned by the year alone, from the year the app started.
Regla reglaAnio(const std::string& texto, int anioInicio);

}  // namespace actualizar_datos
