#pragma once
// The keys the earlier shift screens read from the shift detail routes, beside the live ones:
// the live detail and the earlier detail ask the same routes with the same fields, so one reply
// carries both key sets.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "backend/store/database.h"

namespace obrix::backend::routes {

// CODIGO_NEGOCIO, CODIGO_SERVICIO_N, TOKEN, CODIGO_ACTIVACION and the blocks DATOS_NEGOCIO,
// DATOS_PRICING, OBSERVACIONES_TURNO, DOCUMENTOS and (when the shift has tasks) TAREAS_TURNO;
// an empty object when there is no such shift.
nlohmann::json olderShiftKeys(store::Database& db, int64_t shiftCode);

}  // namespace obrix::backend::routes
