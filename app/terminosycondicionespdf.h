#pragma once
// The terms screen "Términos": the platform's three terms texts and "Aceptar", over the screen
// that opened it (the identity editor). Only the server's acceptance closes it; when it could
// not load for want of a connection it offers a retry and a way back to the screen beneath.
#include <string>

#include "motor/scene/object.h"

namespace terminosycondicionespdf {

void main(const std::string& codigoPersona);
// The screen's group, which the acceptance removes (null handle when not shown).
motor::Object grupoterminos();
void destroyInterface();
bool visible();

}  // namespace terminosycondicionespdf
