// POST under the base path: "index.php" and the older scripts. The raw body is split first and
// each value decoded as its route requires; the route's handler then runs with the data file
// locked.
#include <iostream>

#include "backend/http/handlers.h"

namespace obrix::backend::http {
namespace {

struct Resolved {
    std::string route;
    wire::ValueEncoding encoding = wire::ValueEncoding::Form;
    const routing::RouteEntry* entry = nullptr;
};

Resolved resolve(const ServerState& state, const std::string& script, const std::vector<wire::RawPair>& pairs) {
    Resolved resolved;
    auto query = wire::queryRoute(pairs);
    if (!query) {
        // Scripts answered as a whole take no QUERY; the log names them by their path.
        resolved.route = "/" + script;
        resolved.entry = state.routes.find(script, "");
        return resolved;
    }
    resolved.route = *query;
    resolved.entry = state.routes.find(script, *query);
    if (resolved.entry) {
        resolved.encoding = resolved.entry->encoding;
    } else {
        // Unknown route: decode its values the way its shape suggests, for the log.
        bool controllerRoute = script == routing::scripts::kIndex && query->find('/') != std::string::npos;
        resolved.encoding = controllerRoute ? wire::ValueEncoding::Base64 : wire::ValueEncoding::Form;
    }
    return resolved;
}

void handlePost(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto script = pathBelowBase(state, request.path);
    if (!script) {
        response.status = 404;
        response.set_content("<html><body><h1>404 No encontrado</h1></body></html>", "text/html; charset=utf-8");
        return;
    }
    auto pairs = wire::splitBody(request.body);
    Resolved resolved = resolve(state, *script, pairs);

    admin::LoggedRequest logged;
    logged.method = "POST";
    logged.path = request.path;
    logged.route = resolved.route;
    logged.fields = wire::decodeFields(pairs, resolved.encoding,
                                       resolved.entry ? resolved.entry->base64Fields : std::vector<std::string>{});
    logged.encoding = resolved.encoding == wire::ValueEncoding::Base64 ? "base64" : "form";
    int64_t sequence = state.log.add(logged);

    if (answerWithFault(state, resolved.route, sequence, request, response)) {
        finishRequest(state, sequence, "POST", resolved.route, response.status);
        return;
    }
    if (!resolved.entry) {
        response.status = 404;
        response.set_content("Ruta desconocida: " + resolved.route, "text/plain; charset=utf-8");
        finishRequest(state, sequence, "POST", resolved.route, response.status);
        return;
    }

    routing::RouteRequest routeRequest{resolved.route, std::move(logged.fields)};
    routing::RouteReply reply;
    try {
        std::lock_guard lock(state.db->mutex());
        routing::RouteContext context{*state.db, state.options};
        reply = resolved.entry->handler(routeRequest, context);
    } catch (const std::exception& error) {
        std::cerr << "route " << resolved.route << " failed: " << error.what() << std::endl;
        reply = routing::RouteReply::text("Error interno del servidor", 500);
    }
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    finishRequest(state, sequence, "POST", resolved.route, response.status);
}

}  // namespace

void installPostHandlers(httplib::Server& server, ServerState& state) {
    server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response) { handlePost(state, request, response); });
}

}  // namespace obrix::backend::http
