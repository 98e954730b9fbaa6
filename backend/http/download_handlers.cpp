// GET under the base path: the pictures of "Archivos/..." and "imagenes/...". A photo that is
// not there answers 404 with a page that is not a picture, as the app expects for a worker
// without a photo.
#include <fstream>
#include <sstream>

#include "backend/files/downloads.h"
#include "backend/http/handlers.h"

namespace obrix::backend::http {
namespace {

void handleGet(ServerState& state, const httplib::Request& request, httplib::Response& response) {
    auto below = pathBelowBase(state, request.path);
    if (!below) {
        response.status = 404;
        response.set_content("<html><body><h1>404 No encontrado</h1></body></html>", "text/html; charset=utf-8");
        return;
    }
    admin::LoggedRequest entry;
    entry.method = "GET";
    entry.path = request.path;
    entry.route = "download";
    int64_t sequence = state.log.add(entry);
    if (answerWithFault(state, "download", sequence, request, response)) {
        finishRequest(state, sequence, "GET", "download", response.status);
        return;
    }

    auto file = files::resolveDownload(*below, state.dataDir, state.assetsDir);
    std::string content;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        if (in) {
            std::ostringstream buffer;
            buffer << in.rdbuf();
            content = buffer.str();
        } else {
            file.reset();
        }
    }
    if (!file) {
        response.status = 404;
        response.set_content("<html><body><h1>404 No encontrado</h1></body></html>", "text/html; charset=utf-8");
    } else {
        response.status = 200;
        response.set_header("Cache-Control", "no-cache");
        response.set_content(content, files::contentTypeFor(*file));
    }
    finishRequest(state, sequence, "GET", "download", response.status);
}

}  // namespace

void installDownloadHandlers(httplib::Server& server, ServerState& state) {
    server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) { handleGet(state, request, response); });
}

}  // namespace obrix::backend::http
