/*
 * Helpers that the request handlers call around their own work. A handler first asks pathBelowBase
 * whether the path is its concern, adds a log entry, then passes that entry's sequence number to
 * answerWithFault. When that returns true the reply is already decided and the handler must go
 * straight to finishRequest; when false it builds its normal answer first. The sequence number
 * ties the fault and the final status to the same log entry.
 */
#include <iostream>
#include <memory>

#include "backend/admin/connection_drop.h"
#include "backend/http/handlers.h"

namespace obrix::backend::http {

std::optional<std::string> pathBelowBase(const ServerState& state, const std::string& path) {
    const std::string& base = state.options.basePath;
    // The length test comes first so that path[base.size()] is in range. With base "/a", "/a/x"
    // gives "x", while "/a/" is too short and "/ab/x" fails because its third character is not a
    // slash.
    if (path.size() <= base.size() + 1 || path.compare(0, base.size(), base) != 0 || path[base.size()] != '/') return std::nullopt;
    return path.substr(base.size() + 1);
}

bool answerWithFault(ServerState& state, const std::string& route, int64_t logSequence, const httplib::Request& request,
                     httplib::Response& response) {
    auto fault = state.faults.take(route);
    if (!fault) return false;
    // Noted before acting, so a test whose client gave up already sees it.
    state.log.setFault(logSequence, admin::faultKindName(fault->kind));
    switch (fault->kind) {
        case admin::FaultKind::Delay:
            // Blocks the thread that serves this request and leaves the response untouched for the
            // handler.
            state.faults.wait(fault->delayMs);
            return false;
        case admin::FaultKind::NotJson:
            response.status = 200;
            response.set_content("<br />\n<b>Warning</b>: demo fault, this reply is not JSON<br />\n", "text/html; charset=utf-8");
            return true;
        case admin::FaultKind::Http500:
            response.status = 500;
            response.set_content("<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html; charset=utf-8");
            return true;
        case admin::FaultKind::Reply:
        case admin::FaultKind::ShortBody: {
            // A repeat of 0 or less leaves just prefix and suffix.
            std::string body = fault->prefix;
            for (int i = 0; i < fault->repeat; ++i) body += fault->body;
            body += fault->suffix;
            response.status = fault->status;
            for (const auto& [name, value] : fault->headers) response.set_header(name, value);
            if (fault->kind == admin::FaultKind::Reply) {
                response.set_content(body, fault->contentType);
                return true;
            }
            // The length of the whole body is announced; half of it comes, then the connection ends.
            auto sent = std::make_shared<std::string>(std::move(body));
            // The provider runs after this function has returned, so the lambda holds a shared
            // pointer that keeps the text alive.
            response.set_content_provider(sent->size(), fault->contentType,
                                          [sent](size_t offset, size_t, httplib::DataSink& sink) {
                                              // For 10 bytes, the call at offset 0 writes 5 and
                                              // returns true; the next, at offset 5, writes
                                              // nothing and returns false, which ends the
                                              // transfer.
                                              const size_t half = sent->size() / 2;
                                              if (offset < half) sink.write(sent->data() + offset, half - offset);
                                              return offset < half;
                                          });
            return true;
        }
        case admin::FaultKind::Drop:
            if (!admin::dropConnection(state.port.load(), request.remote_addr, request.remote_port)) {
                // Could not find the socket: cut the reply short after its headers instead.
                response.set_content_provider(
                    1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            }
            // The status stays at httplib's initial -1, which the caller then hands to
            // finishRequest.
            return true;
    }
    return false;
}

void finishRequest(ServerState& state, int64_t logSequence, const std::string& method, const std::string& route, int status) {
    // The log stores 0 for a negative status, but the verbose line below prints the number as it
    // came, such as -1.
    state.log.setStatus(logSequence, status < 0 ? 0 : status);  // a dropped connection had no status
    if (state.options.verbose) std::cerr << method << " " << route << " -> " << status << std::endl;
}

}  // namespace obrix::backend::http
