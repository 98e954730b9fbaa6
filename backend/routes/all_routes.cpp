/*
 * Builds the server's route table by passing one registry through the register function of each
 * route group. Those functions bind names to handlers, as the availability and emergency groups do
 * with addController and addFormRoute.
 */
#include "backend/routes/all_routes.h"

namespace obrix::backend::routes {

// Declaring a register function in the header is not enough: without a call here its routes stay
// unbound, and the compiler does not complain.
void registerAllRoutes(routing::RouteRegistry& registry) {
    registerVersionRoutes(registry);
    registerLoginRoutes(registry);
    registerRecoveryRoutes(registry);
    registerWorkerRecordRoutes(registry);
    registerTermsRoutes(registry);
    registerParameterRoutes(registry);
    registerEmergencyRoutes(registry);
    registerNotificationRoutes(registry);
    registerHoursRoutes(registry);
    registerSessionRoutes(registry);
    registerOlderStubRoutes(registry);
    registerProfileRoutes(registry);
    registerAvailabilityRoutes(registry);
    registerRatingRoutes(registry);
    registerHistoryRoutes(registry);
    registerShiftRoutes(registry);
    registerOlderRoutes(registry);
    registerStudiesRoutes(registry);
    registerLanguageRoutes(registry);
    registerTransportRoutes(registry);
    registerOlderRecoveryRoutes(registry);
    registerOlderSignupRoutes(registry);
    registerOlderSearchRoutes(registry);
    registerOlderCvRoutes(registry);
    registerOlderProfileRoutes(registry);
    registerAreasRoutes(registry);
    registerSignupRoutes(registry);
}

}  // namespace obrix::backend::routes
