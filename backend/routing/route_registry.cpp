/*
 * Keeps the table that maps a script and route name to its handler and value encoding. The three
 * public registration calls only differ in the entry they build; add() stores it and find() looks
 * it up by exact match.
 */
#include "backend/routing/route_registry.h"

#include <stdexcept>

namespace obrix::backend::routing {

void RouteRegistry::addController(const std::string& name, RouteHandler handler) {
    add({scripts::kIndex, name, wire::ValueEncoding::Base64, std::move(handler)});
}

void RouteRegistry::addFormRoute(const std::string& script, const std::string& name, RouteHandler handler,
                                 std::vector<std::string> base64Fields) {
    add({script, name, wire::ValueEncoding::Form, std::move(handler), std::move(base64Fields)});
}

void RouteRegistry::addScript(const std::string& script, RouteHandler handler) {
    add({script, "", wire::ValueEncoding::Form, std::move(handler)});
}

void RouteRegistry::add(RouteEntry entry) {
    auto key = std::make_pair(entry.script, entry.name);
    // A duplicate stops registration with an exception; emplace alone would silently keep the
    // first handler.
    if (routes_.count(key)) throw std::logic_error("route registered twice: " + entry.script + " " + entry.name);
    // The key holds its own copies of the strings, so moving the entry does not empty it.
    routes_.emplace(std::move(key), std::move(entry));
}

const RouteEntry* RouteRegistry::find(const std::string& script, const std::string& name) const {
    auto it = routes_.find({script, name});
    // The pointer refers into the map, whose nodes stay put when more routes are added.
    return it == routes_.end() ? nullptr : &it->second;
}

}  // namespace obrix::backend::routing
