#pragma once
// The worker record: the tests a record from the server goes through, the row it leaves in the
// local store, and filling the home from that row.
#include "filesqlite/filesqlite.h"
#include "motor/codec/json.h"

namespace menu_trab_prin {

// Names absent or "", the phone "", or a birth day, month or year that reads as the number 0.
bool registroIncompleto(const motor::Json& registro);
// No UBICACION_PERSONA, or fewer than two entries in its LONGITUD list.
bool faltanUbicaciones(const motor::Json& registro);
// The 23 columns of DATOS_PERSONA from a record; absent values are "".
filesqlite::DatosPersona filaDeRegistro(const motor::Json& registro);

void rellenarDesdeFila(const filesqlite::Registro& fila);

}  // namespace menu_trab_prin
