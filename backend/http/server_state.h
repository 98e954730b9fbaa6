#pragma once
// What the HTTP handlers of one server share. Internal to the back end.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/admin/faults.h"
#include "backend/admin/request_log.h"
#include "backend/maps/tiles.h"
#include "backend/routing/route_registry.h"
#include "backend/server.h"
#include "backend/store/database.h"

namespace obrix::backend::http {

struct ServerState {
    ServerOptions options;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::unique_ptr<store::Database> db;
    routing::RouteRegistry routes;
    admin::RequestLog log;
    admin::FaultTable faults;
    maps::TileCache tiles;
    std::atomic<int> port{0};
};

}  // namespace obrix::backend::http
