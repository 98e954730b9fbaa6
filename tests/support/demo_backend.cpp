/*
 * Runs a back end for as long as a DemoBackend lives and points the app's settings at its address
 * and port, which are known only once it has started.
 */
#include "tests/support/demo_backend.h"

#include <QCoreApplication>
#include <stdexcept>

#include "motor/settings/settings.h"
#include "tests/support/app_fixture.h"
#include "tests/support/environment.h"

namespace obrix_test {

DemoBackend::DemoBackend() {
    // Counts instances in this process, so a second back end gets a folder ending in another
    // number and does not empty the first one's.
    static int instance = 0;
    obrix::backend::ServerOptions o;
    o.dataDir = freshDir("backend-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                         std::to_string(++instance));
    server_ = std::make_unique<obrix::backend::Server>(o);
    // Thrown before any setting is changed; the destructor does not run then, so there is nothing
    // to reset.
    if (!server_->start()) throw std::runtime_error("demo back end did not start: " + server_->lastError());
    motor::settings::set("server.base", server_->baseUrl());
    motor::settings::set("probe.host", "127.0.0.1");
    motor::settings::set("probe.port", std::to_string(server_->port()));
    motor::settings::set("map.tiles", server_->rootUrl() + "/tiles/{z}/{x}/{y}.png");
    motor::settings::set("map.geocoder", server_->rootUrl() + "/reverse");
}

DemoBackend::~DemoBackend() {
    server_->stop();
    motor::settings::reset();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) { return pumpUntil(done, timeoutMs); }

}  // namespace obrix_test
