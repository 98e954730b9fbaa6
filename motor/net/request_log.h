#pragma once
// What the app has sent, for automation: the method, the URL's path and, for a POST whose body
// names a route ("QUERY=route&..."), the route. Never a body, a query string, a header or a field
// value: the log may be printed, and what the worker typed stays out of it. The oldest entries go
// once the log is full.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace motor::net {

struct RecordedRequest {
    std::string method;  // "POST", "GET" (download) or "PUT" (upload)
    std::string path;    // "/api/index.php"; "" when the address has none
    std::string route;   // "Login/IniciarSesion"; "" for another body, downloads and uploads
};

inline constexpr std::size_t kRequestLogCapacity = 1000;

// Called where post, download and upload hand a request to the transport.
void recordRequest(std::string_view method, const std::string& url, std::string_view body = {});
std::vector<RecordedRequest> recordedRequests();
void clearRecordedRequests();

}  // namespace motor::net
