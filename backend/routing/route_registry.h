#pragma once
// Route name -> handler, per server script. Adding a route is one registration line in the
// file of its controller (see routes/all_routes.cpp for the list of those files).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/routing/route.h"
#include "backend/wire/request_body.h"

namespace obrix::backend::routing {

// Scripts under the base path that take POST bodies.
namespace scripts {
inline constexpr const char* kIndex = "index.php";
inline constexpr const char* kIngresarDatos = "ingresarDatos.php";
inline constexpr const char* kSelectPersonas = "selectpersonas.php";
inline constexpr const char* kIngresarDatosPersona = "ingresarDatospersona.php";
inline constexpr const char* kUpdateDatos = "updatedatos.php";
inline constexpr const char* kSelectNegocios = "selectnegocios.php";
inline constexpr const char* kSendNotification = "send_notification.php";
inline constexpr const char* kProcesoTurno = "obrix_base_datos/proceso_turno.php";
}  // namespace scripts

struct RouteEntry {
    std::string script;           // e.g. "index.php"
    std::string name;             // the QUERY route, or "" for a script that takes no QUERY
    wire::ValueEncoding encoding; // how its values arrive
    RouteHandler handler;
    std::vector<std::string> base64Fields = {};  // on a form route, the values sent in Base64
};

class RouteRegistry {
public:
    // Controller routes on index.php ("Controller/Action"), values in Base64.
    void addController(const std::string& name, RouteHandler handler);
    // Routes whose values are percent-encoded: the older scripts, and the controller-less
    // hours route on index.php.
    // `base64Fields` names the values that still arrive in Base64 (a password).
    void addFormRoute(const std::string& script, const std::string& name, RouteHandler handler,
                      std::vector<std::string> base64Fields = {});
    // A script answered as a whole, without QUERY (its body is only name=value pairs).
    void addScript(const std::string& script, RouteHandler handler);

    // Nothing when the script does not know that route; name "" looks up a whole-script route.
    const RouteEntry* find(const std::string& script, const std::string& name) const;

private:
    void add(RouteEntry entry);
    std::map<std::pair<std::string, std::string>, RouteEntry> routes_;
};

}  // namespace obrix::backend::routing
