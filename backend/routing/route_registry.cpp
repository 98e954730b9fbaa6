#include "backend/routing/route_registry.h"

#include <stdexcept>

namespace obrix::backend::routing {

void RouteRegistry::addController(const std::string& name, RouteHandler handler) {
    add({scripts::kIndex, name, wire::ValueEncoding::Base64, std::move(handler)});
}

void RouteRegistry::addFormRoute(const std::string& script, const std::string& name, RouteHandler handler) {
    add({script, name, wire::ValueEncoding::Form, std::move(handler)});
}

void RouteRegistry::addScript(const std::string& script, RouteHandler handler) {
    add({script, "", wire::ValueEncoding::Form, std::move(handler)});
}

void RouteRegistry::add(RouteSpec spec) {
    auto key = std::make_pair(spec.script, spec.name);
    if (routes_.count(key)) throw std::logic_error("route registered twice: " + spec.script + " " + spec.name);
    routes_.emplace(std::move(key), std::move(spec));
}

const RouteSpec* RouteRegistry::find(const std::string& script, const std::string& name) const {
    auto it = routes_.find({script, name});
    return it == routes_.end() ? nullptr : &it->second;
}

bool RouteRegistry::knowsScript(const std::string& script) const {
    for (const auto& [key, spec] : routes_) {
        if (key.first == script) return true;
    }
    return false;
}

}  // namespace obrix::backend::routing
