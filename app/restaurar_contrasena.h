#pragma once
// The earlier password recovery, three steps on one screen: the worker names themselves by
// e-mail and document and the server e-mails a code ("Código enviado"), the worker types the
// code, then a new password, which the server takes only with the right code and then records in
// its password history. The code is made, sent and compared by the server alone. Every step's
// "Cancelar" goes back to the earlier sign-in; the end opens the earlier welcome.
#include <string>

namespace restaurar_contrasena {

// Draws step 1 in the group "restaurar_contrasena".
void main();
void destroyInterface();

// The program's start date as the history record sends it: day, month and year without leading
// zeros, joined by "-" (5 March 2019 gives "5-3-2019").
std::string fechaDeInicio();

}  // namespace restaurar_contrasena
