// PUT under the base path to an upload endpoint ("Subir...php"). The body is read to its end
// in every case (so the client always gets its answer), but no more than the cap is kept.
#include "backend/files/uploads.h"
#include "backend/http/handlers.h"

namespace obrix::backend::http {
namespace {

void answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // Error texts can repeat bytes from the request path; replacing invalid UTF-8 keeps dump from
    // throwing on them.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json; charset=utf-8");
}

void handlePut(ServerState& state, const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
    // A path outside the base becomes an empty name instead of an early return, so its body is
    // still read and the request still logged.
    std::string endpointName = pathBelowBase(state, request.path).value_or("");
    std::string content;
    std::size_t received = 0;
    const std::size_t cap = state.options.maxUploadBytes;
    reader([&](const char* data, size_t length) {
        received += length;
        // Keeps at most cap + 1 bytes while received counts them all. With a cap of 10 and two
        // chunks of 8, the first is kept whole and 3 bytes of the second, so content holds 11 and
        // received is 16.
        if (content.size() < cap + 1) content.append(data, std::min(length, cap + 1 - content.size()));
        // Returning false would stop the reading before the end of the body.
        return true;
    });

    std::string filename = request.get_header_value("filename");
    admin::LoggedRequest entry;
    entry.method = "PUT";
    entry.path = request.path;
    entry.route = endpointName;
    entry.details = {{"filename", filename}, {"bytes", std::to_string(received)},
                     {"content_type", request.get_header_value("Content-Type")}};
    int64_t sequence = state.log.add(entry);

    // Comes before the endpoint lookup, so a fault can also be set for a name that is no endpoint.
    if (answerWithFault(state, endpointName, sequence, request, response)) {
        finishRequest(state, sequence, "PUT", endpointName, response.status);
        return;
    }
    const files::UploadEndpoint* endpoint = files::findUploadEndpoint(endpointName);
    if (!endpoint) {
        answer(response, 404, {{"error", "no existe el punto de carga " + endpointName}});
    } else if (received > cap) {
        answer(response, 413, {{"error", "el archivo supera el máximo de " + std::to_string(cap) + " bytes"}});
    } else {
        auto outcome = files::storeUpload(*endpoint, filename, content, state.dataDir);
        if (outcome.status == 200) {
            answer(response, 200, {{"resultado", "ok"}, {"archivo", outcome.storedName}, {"ruta", outcome.serverPath}});
        } else {
            answer(response, outcome.status, {{"error", outcome.message}});
        }
    }
    finishRequest(state, sequence, "PUT", endpointName, response.status);
}

}  // namespace

void installUploadHandlers(httplib::Server& server, ServerState& state) {
    // Taking a ContentReader makes httplib hand over the body in pieces instead of first
    // collecting it in request.body.
    server.Put(".*", [&state](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        handlePut(state, request, response, reader);
    });
}

}  // namespace obrix::backend::http
