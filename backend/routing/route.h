#pragma once
// What a route handler sees and answers. A route is one small function registered by name
// (see route_registry.h); the dispatcher has already split and decoded the body.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/store/database.h"
#include "backend/wire/request_body.h"

namespace obrix::backend {

struct ServerOptions;

namespace routing {

struct RouteRequest {
    std::string route;
    std::vector<wire::Field> fields;

    // The first field of that name; nothing when absent or its value did not decode.
    std::optional<std::string> text(std::string_view name) const;
    // The field as a whole number ("57", " 57 " too); nothing when absent or not a number.
    std::optional<int64_t> integer(std::string_view name) const;
    // The field as a decimal number ("2.5", "3").
    std::optional<double> number(std::string_view name) const;
};

struct RouteReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";

    static RouteReply json(const nlohmann::json& value);
    // A plain text answer: how the older scripts refuse (the app reads "not JSON" as refusal).
    static RouteReply text(std::string message, int status = 200);
};

struct RouteContext {
    store::Database& db;  // locked by the dispatcher for the handler's whole run
    const ServerOptions& options;
};

using RouteHandler = std::function<RouteReply(const RouteRequest&, RouteContext&)>;

}  // namespace routing
}  // namespace obrix::backend
