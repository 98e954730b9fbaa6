#pragma once
// The real demo back end on loopback for app tests, with the app's settings pointed at it.
#include <functional>
#include <memory>
#include <string>

#include "backend/server.h"

namespace obrix_test {

class DemoBackend {
public:
    DemoBackend();  // starts on a free port in a fresh data folder; settings point the app at it
    ~DemoBackend();
    obrix::backend::Server& server() { return *server_; }

private:
    std::unique_ptr<obrix::backend::Server> server_;
};

// pumpUntil (tests/support/app_fixture.h) under the name the back-end tests know.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

}  // namespace obrix_test
