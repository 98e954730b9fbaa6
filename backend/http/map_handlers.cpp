// The map picker's outside services, on the same loopback server: tiles at
// /tiles/{z}/{x}/{y}.png and Nominatim-style reverse geocoding at /reverse.
#include <charconv>

#include "backend/http/handlers.h"
#include "backend/maps/reverse_geocoder.h"

namespace obrix::backend::http {
namespace {

// Accepts text only if the whole of it is one number: "4.6x" fails because parsing stops before
// the end, and a leading space or plus sign fails too. from_chars ignores the locale, so the
// decimal sign stays a point. It also reads "nan" and "inf"; reverseGeocode turns those away.
std::optional<double> parseCoordinate(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void jsonAnswer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // By default dump throws on invalid UTF-8; with replace, bad bytes become the replacement
    // character and the reply still goes out.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json; charset=utf-8");
}

void handleTile(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    admin::LoggedRequest entry;
    entry.method = "GET";
    entry.path = request.path;
    entry.route = "tiles";
    int64_t sequence = state.log.add(entry);
    if (!answerWithFault(state, "tiles", sequence, request, response)) {
        // The route pattern lets through one to seven digits, so the largest value is 9999999,
        // which fits an int and keeps stoi from throwing. Widening the pattern would end that
        // guarantee.
        int z = std::stoi(request.matches[1].str());
        int x = std::stoi(request.matches[2].str());
        int y = std::stoi(request.matches[3].str());
        auto png = state.tiles.tile(z, x, y);
        if (png) {
            response.status = 200;
            response.set_header("Cache-Control", "max-age=86400");
            response.set_content(*png, "image/png");
        } else {
            response.status = 404;
            response.set_content("tile outside the world", "text/plain");
        }
    }
    finishRequest(state, sequence, "GET", "tiles", response.status);
}

void handleReverse(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    admin::LoggedRequest entry;
    entry.method = "GET";
    entry.path = request.path;
    entry.route = "reverse";
    entry.encoding = "form";
    // params is a multimap, so a name sent twice is logged twice, though the lookups below read
    // one value.
    for (const auto& [name, value] : request.params) entry.fields.push_back({name, value, true});
    int64_t sequence = state.log.add(entry);
    if (!answerWithFault(state, "reverse", sequence, request, response)) {
        // A missing format counts as json, but one present with an empty value gets the 400.
        std::string format = request.has_param("format") ? request.get_param_value("format") : "json";
        // A missing parameter reads as empty text, which parseCoordinate rejects, so it ends in
        // the same 400 as a malformed number.
        auto latitude = parseCoordinate(request.get_param_value("lat"));
        auto longitude = parseCoordinate(request.get_param_value("lon"));
        if (format != "json" && format != "jsonv2") {
            jsonAnswer(response, 400, {{"error", "only format=json is offered"}});
        } else if (!latitude || !longitude) {
            jsonAnswer(response, 400, {{"error", {{"code", 400}, {"message", "Parameters 'lat' and 'lon' must be numbers."}}}});
        } else {
            // A point out of range or far from the known places still answers 200, with the error
            // inside the body.
            jsonAnswer(response, 200, maps::reverseGeocode(*latitude, *longitude));
        }
    }
    finishRequest(state, sequence, "GET", "reverse", response.status);
}

}  // namespace

// httplib runs the first registered pattern that matches, so this must be called before
// installDownloadHandlers, whose ".*" would otherwise take these paths. The lambdas hold state by
// reference, so it must outlive the server's handling of requests.
void installMapHandlers(httplib::Server& server, ServerState& state) {
    // Up to seven digits per number: larger ones are no tile of this world anyway.
    server.Get(R"(/tiles/(\d{1,7})/(\d{1,7})/(\d{1,7})\.png)",
               [&state](const httplib::Request& request, httplib::Response& response) { handleTile(state, request, response); });
    server.Get("/reverse", [&state](const httplib::Request& request, httplib::Response& response) { handleReverse(state, request, response); });
}

}  // namespace obrix::backend::http
