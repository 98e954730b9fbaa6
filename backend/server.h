#pragma once
// The demo back end: a stand-in for the app's server, on 127.0.0.1 only, with its data in one
// SQLite file (seeded with demo workers on first open). It answers the app's POST routes under
// the base path, serves the pictures the app downloads, takes the PUT uploads, draws map tiles,
// reverse-geocodes, and has an admin interface under /admin/ for tests (request log, injected
// faults, worker state, pushes). It trusts every caller: the protocol carries no credential.
#include <cstddef>
#include <memory>
#include <string>

namespace obrix::backend {

namespace admin {
class RequestLog;
class FaultTable;
}  // namespace admin

// The committed demo pictures (backend/data of the source tree).
std::string defaultAssetsDir();

struct ServerOptions {
    std::string dataDir;  // the SQLite file and the uploads; created when missing
    int port = 0;         // 0: any free port (see Server::port once started)
    std::string basePath = "/ObrixPHP_Produccion";
    std::string assetsDir = defaultAssetsDir();
    std::size_t maxUploadBytes = 10 * 1024 * 1024;
    bool verbose = false;  // one line per request on stderr: method, route, status (never values)
    // A folder of static pages served under /pages/, same origin as the routes (the web peer of
    // the benchmarks); empty: none.
    std::string pagesDir;
};

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();  // stops the server
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the data file, binds 127.0.0.1 and serves on a thread of its own. False (with
    // lastError) when the data file cannot be opened or the port cannot be bound.
    bool start();
    // Ends delayed replies early, stops listening and joins the thread. Safe to call twice.
    void stop();
    bool running() const;

    int port() const;                // the bound port, 0 before start
    std::string rootUrl() const;     // "http://127.0.0.1:PORT"
    std::string baseUrl() const;     // rootUrl() + the base path: the app's server base address
    const std::string& basePath() const;
    std::string databasePath() const;
    const std::string& lastError() const;

    // For in-process tests; the same data the admin interface gives.
    admin::RequestLog& requestLog();
    admin::FaultTable& faults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace obrix::backend
