#pragma once
// Installs the server's HTTP handlers. Admin handlers go first: the others are catch-alls.
#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>

#include "backend/http/server_state.h"

namespace obrix::backend::http {

void installAdminHandlers(httplib::Server& server, ServerState& state);
void installPostHandlers(httplib::Server& server, ServerState& state);
void installUploadHandlers(httplib::Server& server, ServerState& state);
void installDownloadHandlers(httplib::Server& server, ServerState& state);
void installMapHandlers(httplib::Server& server, ServerState& state);

// Applies the fault set for this route, if any. A delay is waited out here and the request
// goes on (false); the other kinds answer the request themselves (true).
bool answerWithFault(ServerState& state, const std::string& route, int64_t logSequence, const httplib::Request& request,
                     httplib::Response& response);

// The path below the base path ("index.php" for "/ObrixPHP_Produccion/index.php"), or
// nothing when the path lies outside it.
std::optional<std::string> pathBelowBase(const ServerState& state, const std::string& path);

// Finishes the log entry and, when verbose, writes one line (never any value) to stderr.
void finishRequest(ServerState& state, int64_t logSequence, const std::string& method, const std::string& route, int status);

}  // namespace obrix::backend::http
