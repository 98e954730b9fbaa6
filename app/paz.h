#pragma once
// The clearance document of a shift, shown over the clearance screen in a web view through the
// online document viewer; its button uncovers the clearance again without sending anything.
#include <string>

namespace paz {

// The document's address: base + "/Archivos/Obrix/PazYsalvo/" + code + "pazYsalvo.pdf"; "" when
// the code is not plain digits (no document is asked for then).
std::string direccionDocumento(const std::string& codigoTurno);

void main(const std::string& codigoTurno);

}  // namespace paz
