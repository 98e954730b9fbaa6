#pragma once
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
void registerStudiesRoutes(routing::RouteRegistry& registry);
void registerAreasRoutes(routing::RouteRegistry& registry);
void registerSignupRoutes(routing::RouteRegistry& registry);
// The position reports received, oldest first (the admin interface shows them).
nlohmann::json positionReports(store::Database& db);
// Changes a shift's action set ("boton", any JSON value) or state ("indicativo", a text).
nlohmann::json changeShift(store::Database& db, const nlohmann::json& body);

}  // namespace obrix::backend::routes
