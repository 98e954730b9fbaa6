/*
 * Runs the demo HTTP server on the loopback address, from opening its store to joining its thread.
 * start() resolves the folders, prepares the database and routes, installs the handlers on the
 * shared state, binds the port and only then starts the listening thread. stop() undoes the
 * listening part in a fixed order and also runs from the destructor. Each Server object gets one
 * attempt: after a stop or a failed start a new object is needed.
 */
#include "backend/server.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "backend/admin/connection_drop.h"
#include "backend/http/handlers.h"
#include "backend/http/server_state.h"
#include "backend/routes/all_routes.h"
#include "backend/store/demo_store.h"

namespace obrix::backend {

std::string defaultAssetsDir() { return OBRIX_BACKEND_DATA_DIR; }

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kDatabaseFile = "obrix_demo.db";

// "/ObrixPHP_Produccion/" and "ObrixPHP_Produccion" both become "/ObrixPHP_Produccion"; "/" becomes "".
std::string normalizedBasePath(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    // An empty path stays empty, so that baseUrl() for "/" is just rootUrl() with no slash at the
    // end.
    if (!path.empty() && path.front() != '/') path.insert(path.begin(), '/');
    return path;
}

}  // namespace

// Members are destroyed in reverse order, so the HTTP server goes before the state its handlers
// were given. Keep state declared first.
struct Server::Impl {
    http::ServerState state;
    httplib::Server http;
    std::thread thread;
    std::string lastError;
    bool started = false;
    bool used = false;  // the HTTP server cannot be started a second time
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
    // Normalized once here, since baseUrl() joins the path to rootUrl() without adding a slash.
    options.basePath = normalizedBasePath(options.basePath);
    impl_->state.options = std::move(options);
}

Server::~Server() { stop(); }

bool Server::start() {
    if (impl_->started) return true;
    if (impl_->used) {
        impl_->lastError = "a server cannot be started again once it has stopped or failed; make a new one";
        return false;
    }
    // Set before the checks below, so even a start refused for an empty data folder uses up this
    // object.
    impl_->used = true;
    auto& state = impl_->state;
    if (state.options.dataDir.empty()) {
        impl_->lastError = "no data folder given";
        return false;
    }
    // Made absolute so that a later change of working directory does not move the files. An empty
    // assets folder stays empty instead of turning into the working directory.
    state.dataDir = std::filesystem::absolute(state.options.dataDir);
    state.assetsDir = state.options.assetsDir.empty() ? std::filesystem::path() : std::filesystem::absolute(state.options.assetsDir);
    std::error_code error;
    std::filesystem::create_directories(state.dataDir, error);
    if (error) {
        impl_->lastError = "cannot create the data folder " + state.dataDir.string() + ": " + error.message();
        return false;
    }
    // Opening, seeding and route registration all report by exception; here they become lastError
    // and a false result, and the database is closed again.
    try {
        state.db = std::make_unique<store::Database>((state.dataDir / kDatabaseFile).string());
        store::prepareDemoStore(*state.db);
        routes::registerAllRoutes(state.routes);
    } catch (const std::exception& failure) {
        impl_->lastError = failure.what();
        state.db.reset();
        return false;
    }

    auto& http = impl_->http;
    // Short keep-alive waits: stopping must not hang on an idle client's open connection.
    http.set_keep_alive_timeout(1);
    // Replies go out as headers and body in two writes: with Nagle's algorithm the body of a reply
    // on a kept-alive connection waits for the client's delayed acknowledgement (about 40 ms).
    http.set_tcp_nodelay(true);
    http.set_read_timeout(10);
    http.set_write_timeout(10);
    // The limit is four times the upload size, but at least 32 MiB: the default 10 MiB gives 40
    // MiB, while 5 MiB would give 20 and is raised to 32.
    http.set_payload_max_length(std::max<std::size_t>(state.options.maxUploadBytes * 4, 32 * 1024 * 1024));
    http::installAdminHandlers(http, state);
    http::installMapHandlers(http, state);
    http::installPostHandlers(http, state);
    http::installUploadHandlers(http, state);
    http::installDownloadHandlers(http, state);
    // set_mount_point returns false when the folder does not exist, which fails the start before a
    // port is taken.
    if (!state.options.pagesDir.empty() && !http.set_mount_point("/pages", state.options.pagesDir)) {
        impl_->lastError = "cannot serve the pages folder " + state.options.pagesDir;
        return false;
    }

    // Binding on the caller's thread makes the port known, and a port already in use reportable,
    // before the listening thread exists. Both ways of binding end in a port number, or a value of
    // 0 or less on failure.
    int port = state.options.port == 0 ? http.bind_to_any_port(kLoopback) : (http.bind_to_port(kLoopback, state.options.port) ? state.options.port : -1);
    if (port <= 0) {
        impl_->lastError = "cannot bind " + std::string(kLoopback) + ":" + std::to_string(state.options.port);
        return false;
    }
    state.port = port;
    // listen_after_bind blocks until the server stops, hence the thread.
    impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
    impl_->started = true;
    // Wait up to five seconds for the listener, so that true from start() means the server is
    // running.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!http.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http.is_running()) {
        impl_->lastError = "the HTTP server did not start listening";
        stop();
        return false;
    }
    return true;
}

void Server::stop() {
    if (!impl_->started) return;
    // Delayed replies are released first, because the join below waits for requests still being
    // handled. Dropping the open connections then frees the threads that sit reading from them.
    impl_->state.faults.shutdown();
    impl_->http.stop();  // no new connections from here on
    admin::dropAllConnections(impl_->state.port.load());
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->started = false;
}

bool Server::running() const { return impl_->started && impl_->http.is_running(); }

int Server::port() const { return impl_->state.port.load(); }

std::string Server::rootUrl() const { return "http://" + std::string(kLoopback) + ":" + std::to_string(port()); }

std::string Server::baseUrl() const { return rootUrl() + impl_->state.options.basePath; }

const std::string& Server::basePath() const { return impl_->state.options.basePath; }

// The folder is resolved in start(), so ask for this path only after that.
std::string Server::databasePath() const { return (impl_->state.dataDir / kDatabaseFile).string(); }

const std::string& Server::lastError() const { return impl_->lastError; }

admin::RequestLog& Server::requestLog() { return impl_->state.log; }

admin::FaultTable& Server::faults() { return impl_->state.faults; }

}  // namespace obrix::backend
