#pragma once
// The earlier offers list "Ofertas": the offers open to the signed-in worker, one card each; a
// card opens the shift detail in its offer mode, whose back arrow brings a fresh list. No live
// screen opens it.
#include "Controlador/controlBotones.h"
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace ofertas {

void main();
// Sends the offers request; its reply draws into the list.
void ConsultarOfertas(motor::Object grupo);
// One card per offer of the column-wise POSTULACION record.
void mostrarOfertas(const motor::Json& ofertas, motor::Object grupo);
// The card's handler: a touch that moves at all goes to the list's scroll view; a release
// leaves the list for the offer's detail (offer mode) with the way back to a fresh list.
motor::TouchListener InformacionPostulacion(const motor::Json& ofertas, motor::Object grupo);
// On release removes the group and opens the given screen.
motor::TouchListener regresar(accionNavegacion pantalla, motor::Object grupo);
bool visible();

}  // namespace ofertas
