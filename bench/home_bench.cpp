// Start to home: from the process start of the app binary to the home showing the worker's name,
// with a login kept by an earlier start (the splash's version check, the silent sign-in, the home
// and its worker record, all against the demo back end on loopback), beside the bare-Qt floor
// (a Qt program that paints one text frame offscreen and exits) and the two peers (the home as a
// Qt Quick program and as a web page in headless Chromium, which ask the back end the same three
// questions), all interleaved in one run. The app's fixed delays pass on its manual clock, so they
// cost no wall time: what is measured is the work and the waiting on the server. Peak memory: the
// app's VmHWM just before it quits against the floor's and the peers' peak resident sizes (the
// browser's processes summed). Goals: at most 2.5 times the floor's time and 1.6 times its memory.
//
// OBRIX_BENCH_BUILDS="before=/path/build,after=/path/build" measures several builds of the app
// (each against its own build's back end) in the same run; see bench/support/bench_support.h.
//
// The kept password lives in the platform's secure storage: run it under scripts/with-session.sh,
// which starts a private keyring (without one the benchmark says so and stops).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "bench/support/bench_support.h"
#include "bench/support/peers.h"

namespace {

using Json = nlohmann::json;
using namespace bench;

const std::string kFloor = OBRIX_BINARY_DIR "/bench/bare_qt_floor";
const std::string kName = "Valentina Gómez";

// The automation protocol on a child's pipes: one command, its answer back (null when none).
Json send(Child& app, const Json& command) {
    if (!app.writeLine(command.dump())) return nullptr;
    const auto answer = app.readLine();
    return answer ? Json::parse(*answer, nullptr, false) : Json(nullptr);
}
bool ok(Child& app, const Json& command) { return send(app, command).value("ok", false); }

std::vector<std::string> appCommand(const Build& build, const std::string& data, const std::string& port) {
    return {build.app(), "--automation", "--clock", "manual", "--start", "2026-03-10T09:30", "--data", data,
            "--set", "server.base=http://127.0.0.1:" + port + "/ObrixPHP_Produccion",
            "--set", "probe.host=127.0.0.1", "--set", "probe.port=" + port};
}

// Lets the clock run in steps until the text shows; false when it never does. The app's own loop
// (one command, no round trip per step) when the build has it, else the same loop from here.
bool advanceUntilShown(Child& app, const std::string& text, double stepMs) {
    const Json inApp = send(app, {{"cmd", "advanceUntil"}, {"text", text}, {"stepMs", stepMs}, {"limitMs", 2000000}});
    if (inApp.value("ok", false)) return inApp.value("found", false);
    for (int i = 0; i < 4000; ++i) {
        if (ok(app, {{"cmd", "find"}, {"text", text}})) return true;
        if (!ok(app, {{"cmd", "advance"}, {"ms", stepMs}})) return false;
        send(app, {{"cmd", "wait"}, {"ms", 1}});
    }
    return false;
}

// The first start on the phone: the worker signs in by hand, so the login is kept.
bool signInOnce(const Build& build, const std::string& data, const std::string& port, const std::string& log) {
    Child app(appCommand(build, data, port), true, log);
    if (!app.running() || !advanceUntilShown(app, "¿Olvidaste tu contraseña?", 250)) return false;
    const Json closeEditing = {{"cmd", "tap"}, {"x", 384}, {"y", 20}};
    const bool typed = ok(app, {{"cmd", "tap"}, {"text", "E-mail "}}) && ok(app, {{"cmd", "type"}, {"text", kPeerEmail}}) &&
                       ok(app, closeEditing) && ok(app, {{"cmd", "tap"}, {"text", "Contraseña"}}) &&
                       ok(app, {{"cmd", "type"}, {"text", kPeerPassword}}) && ok(app, closeEditing) &&
                       ok(app, {{"cmd", "tap"}, {"id", "btn_no_negocio"}});
    const bool home = typed && advanceUntilShown(app, kName, 250);
    send(app, {{"cmd", "quit"}});
    return app.reap() == 0 && home;
}

struct Run {
    double ms = -1;
    long peakKb = 0;
};

Run floorRun(const std::string& log) {
    const auto t0 = Clock::now();
    Child floor({kFloor}, false, log);
    Run r;
    if (!floor.running()) return r;
    const int code = floor.reap(&r.peakKb);
    r.ms = code == 0 ? msSince(t0) : -1;
    return r;
}

// One start with the kept login, to the home with the worker's name.
Run homeRun(const Build& build, const std::string& data, const std::string& port, const std::string& log,
            double stepMs) {
    const auto t0 = Clock::now();
    Child app(appCommand(build, data, port), true, log);
    Run r;
    if (!app.running() || !advanceUntilShown(app, kName, stepMs)) return r;
    const double ms = msSince(t0);
    r.peakKb = peakResidentKb(app.pid());
    send(app, {{"cmd", "quit"}});
    if (app.reap() == 0) r.ms = ms;
    return r;
}

// One measured program: its times and peak sizes over the rounds.
struct Series {
    std::vector<double> ms, kb, firstMs;
    void add(double t, long k, double first = -1) {
        ms.push_back(t);
        kb.push_back(static_cast<double>(k));
        if (first >= 0) firstMs.push_back(first);
    }
};

// A build of the app with its own back end and its own kept login.
struct AppUnderTest {
    Build build;
    std::unique_ptr<DemoServer> server;
    std::string data;
};

void StartToHome(benchmark::State& state) {
    if (!std::getenv("OBRIX_TEST_KEYRING")) {
        state.SkipWithError("the kept login needs a keyring: run under scripts/with-session.sh");
        return;
    }
    TempFolder folder("obrix-home-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    prepareEnvironment(folder.path());
    const std::string log = folder.path() + "/children.log";
    std::vector<AppUnderTest> apps;
    for (const Build& build : builds(OBRIX_BINARY_DIR)) {
        const std::string place = folder.path() + "/" + build.label;
        std::filesystem::create_directories(place);
        AppUnderTest a{build, std::make_unique<DemoServer>(build.server(), place), place + "/phone"};
        if (a.server->port.empty()) {
            state.SkipWithError(("the demo back end of " + build.label + " did not start").c_str());
            return;
        }
        if (!signInOnce(a.build, a.data, a.server->port, log)) {
            state.SkipWithError(("the first sign-in of " + build.label + " did not reach the home").c_str());
            return;
        }
        apps.push_back(std::move(a));
    }
    // The peers ask this build's back end, which also serves the web page.
    const std::string peerPlace = folder.path() + "/peers";
    std::filesystem::create_directories(peerPlace);
    DemoServer peerServer(OBRIX_BINARY_DIR "/backend/obrix_backend_server", peerPlace,
                          {"--pages", preparePages(peerPlace)});
    const bool qml = peersBuilt() && !peerServer.port.empty();
    const bool web = browserInstalled() && !peerServer.port.empty();
    const std::string peerRoot = "http://127.0.0.1:" + peerServer.port;

    const double stepMs = static_cast<double>(state.range(1));
    const int rounds = static_cast<int>(state.range(0));
    Series floor, qmlPeer, webPeer;
    std::map<std::string, Series> app;
    int browserRuns = 0;
    // The first rounds warm the page cache, the font cache and the servers, and are not counted.
    for (auto _ : state) {
        for (int i = -3; i < rounds; ++i) {
            const Run f = floorRun(log);
            if (f.ms < 0) {
                state.SkipWithError("the floor failed: build bare_qt_floor");
                return;
            }
            if (i >= 0) floor.add(f.ms, f.peakKb);
            for (auto& a : apps) {
                const Run r = homeRun(a.build, a.data, a.server->port, log, stepMs);
                if (r.ms < 0) {
                    state.SkipWithError(("a run of " + a.build.label + " failed; see " + log).c_str());
                    return;
                }
                if (i >= 0) app[a.build.label].add(r.ms, r.peakKb);
            }
            if (qml) {
                const PeerRun p = qmlPeerRun(peerServer.base(), log, true);
                if (p.homeMs < 0) {
                    state.SkipWithError("the Qt Quick peer failed (its QML modules installed?)");
                    return;
                }
                if (i >= 0) qmlPeer.add(p.homeMs, p.peakKb, p.paintedMs);
            }
            if (web) {
                const PeerRun p = webPeerRun(peerRoot, folder.path(), browserRuns++);
                if (p.homeMs < 0) {
                    state.SkipWithError("the web peer failed");
                    return;
                }
                if (i >= 0) webPeer.add(p.homeMs, p.peakKb, p.paintedMs);
            }
        }
    }
    const double fm = median(floor.ms), fk = median(floor.kb);
    state.counters["floor_ms"] = fm;
    state.counters["floor_MB"] = fk / 1024;
    auto report = [&](const std::string& label, const Series& s) {
        const double m = median(s.ms), k = median(s.kb);
        state.counters[label + "_ms"] = m;
        state.counters[label + "_x"] = m / fm;
        state.counters[label + "_MB"] = k / 1024;
        state.counters[label + "_mem_x"] = k / fk;
        if (!s.firstMs.empty()) state.counters[label + "_first_ms"] = median(s.firstMs);
    };
    for (auto& a : apps) report(a.build.label, app[a.build.label]);
    if (qml) report("qml", qmlPeer);
    if (web) report("web", webPeer);
    std::printf("builds:");
    for (auto& a : apps) std::printf(" %s=%s (its own back end)", a.build.label.c_str(), a.build.dir.c_str());
    std::printf("; peers: %s%s\n", qml ? "qml " : "", web ? "web" : "");
}
// Arguments: rounds, and the clock step between two looks at the screen (ms of the app's clock).
BENCHMARK(StartToHome)->Args({20, 500})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
