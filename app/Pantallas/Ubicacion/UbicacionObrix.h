#pragma once
// The map picker and the location record it edits. The picker opens over the calling screen for
// one record and one label of the caller; taps on the map and the device's position become a
// city, locality and address by reverse geocoding; "Guardar" copies the address and the place's
// name into the record and shows the address on the caller's label. It sends nothing itself.
#include <memory>

#include "motor/codec/json.h"
#include "motor/map/address.h"
#include "motor/scene/object.h"

namespace UbicacionObrix {

// The flat location record, sent by the callers as JSON text, so its keys are wire format:
// LATITUD, LONGITUD, CIUDAD, DIRECCION, lOCALIDAD (so spelt), NOMBRE_SEDE, LOCALIDAD, ESTADO.
// Shared: the picker edits the caller's own object in place.
using DatosUbicacion = std::shared_ptr<motor::Json>;
DatosUbicacion nuevoRegistro();

// Builds the picker over the current screen and returns the record it edits.
DatosUbicacion VisualizarUbicacion(DatosUbicacion registro, motor::Object etiqueta);
motor::TouchListener PosicionActual(DatosUbicacion registro);
motor::TouchListener GuardarCoordenadas(DatosUbicacion registro, motor::Object grupo);
// The record's known position, shown once 1000 ms after opening.
void ColocarPosicion(DatosUbicacion registro);
// Replaces the address field by a new one showing the record's address.
void ColocarCuadroTexto(motor::Object grupo, DatosUbicacion registro);
// Removes the picker; harmless when it is not shown.
void destroyInterface();
bool visible();

// What a geocoding answer writes into the record (an answer that is an error writes nothing).
// After a tap: CIUDAD, DIRECCION from the street and its detail, lOCALIDAD.
void aplicarToque(motor::Json& registro, const motor::map::Address& a);
// After the position button: CIUDAD, DIRECCION from the city detail and the street detail, lOCALIDAD.
void aplicarPosicion(motor::Json& registro, const motor::map::Address& a);
// After the known position: CIUDAD and lOCALIDAD only.
void aplicarConocida(motor::Json& registro, const motor::map::Address& a);

// The record's text under a key as a field shows it: "" when absent or the text "nil".
std::string textoMostrado(const motor::Json& registro, const char* clave);

}  // namespace UbicacionObrix
