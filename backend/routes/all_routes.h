#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "backend/routing/route_registry.h"
#include "backend/store/database.h"

namespace obrix::backend::routes {

// Every route this server answers. A new route file adds its register function here.
void registerAllRoutes(routing::RouteRegistry& registry);

void registerVersionRoutes(routing::RouteRegistry& registry);
void registerLoginRoutes(routing::RouteRegistry& registry);
void registerRecoveryRoutes(routing::RouteRegistry& registry);
void registerWorkerRecordRoutes(routing::RouteRegistry& registry);
void registerTermsRoutes(routing::RouteRegistry& registry);
void registerParameterRoutes(routing::RouteRegistry& registry);
void registerEmergencyRoutes(routing::RouteRegistry& registry);
void registerNotificationRoutes(routing::RouteRegistry& registry);
void registerHoursRoutes(routing::RouteRegistry& registry);
void registerSessionRoutes(routing::RouteRegistry& registry);
void registerOlderStubRoutes(routing::RouteRegistry& registry);
void registerProfileRoutes(routing::RouteRegistry& registry);
void registerAvailabilityRoutes(routing::RouteRegistry& registry);
void registerRatingRoutes(routing::RouteRegistry& registry);
void registerHistoryRoutes(routing::RouteRegistry& registry);
void registerShiftRoutes(routing::RouteRegistry& registry);
void registerOlderRoutes(routing::RouteRegistry& registry);
void registerStudiesRoutes(routing::RouteRegistry& registry);
void registerLanguageRoutes(routing::RouteRegistry& registry);
void registerTransportRoutes(routing::RouteRegistry& registry);
void registerOlderRecoveryRoutes(routing::RouteRegistry& registry);
void registerOlderSignupRoutes(routing::RouteRegistry& registry);
void registerOlderSearchRoutes(routing::RouteRegistry& registry);
void registerOlderCvRoutes(routing::RouteRegistry& registry);
void registerOlderProfileRoutes(routing::RouteRegistry& registry);
// The older profile's keys beside the live ones in the profile summary: ESTUDIOS.COD_APROB and
// APROBADO per study, EXPERIENCIA.TIEMPO_EXPERIENCIA (years).
void addOlderSummaryKeys(store::Database& db, int64_t role, nlohmann::json& reply);
void registerAreasRoutes(routing::RouteRegistry& registry);
// The older skills screen's shape of the skills list beside the live one: column-wise
// codigo_habilidad, nombre_habilidad, habilidad_persona for the `count` skills `skill` gives.
void addOlderSkillKeys(std::size_t count,
                       const std::function<std::tuple<int64_t, std::string, bool>(std::size_t)>& skill,
                       nlohmann::json& reply);
// The older skills save's ticks (CodHab with habilidad_persona, JSON arrays of codes and of the
// texts "true"/"false" paired by position) as the live save's [{I_CODIGO, I_ESTADO}]; null when
// they do not pair.
nlohmann::json olderSkillTicks(const routing::RouteRequest& request);
void registerSignupRoutes(routing::RouteRegistry& registry);
// The position reports received, oldest first (the admin interface shows them).
nlohmann::json positionReports(store::Database& db);
// Changes a shift's action set ("boton", any JSON value), state ("indicativo", a text) or the
// detail's optional keys and blocks ("extras", an object whose members replace those of the same name).
nlohmann::json changeShift(store::Database& db, const nlohmann::json& body);
// The detail of a finished shift of the history, as the shift detail's route answers it (no
// action left); nothing when no finished shift has that code.
std::optional<nlohmann::json> finishedShiftDetail(store::Database& db, int64_t code);

}  // namespace obrix::backend::routes
