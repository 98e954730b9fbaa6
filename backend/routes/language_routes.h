#pragma once
// The registration of a language recording (MediosPersona/InsertarMedio with media type 19): the
// path names the worker and the language ("Archivos/Obrix/Grabacion/Grabacion<person>-<language>.mp3"),
// and the recording is kept with that language of the role's worker.
#include <cstdint>
#include <string>

#include "backend/routing/route.h"
#include "backend/store/database.h"

namespace obrix::backend::routes {

inline constexpr int64_t kTipoMedioGrabacion = 19;

routing::RouteReply registrarGrabacion(store::Database& db, int64_t roleCode, const std::string& path);

}  // namespace obrix::backend::routes
