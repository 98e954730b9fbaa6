// Start-up: from the process start to the first painted frame of the app binary, measured beside
// the bare-Qt floor (a Qt program that paints one text frame offscreen and exits) in the same run,
// the programs interleaved so that the machine's mood touches them alike. Each prints when its
// frame was painted on the system's monotonic clock, which this process reads just before it
// spawns them: the frame time leaves out the exit, whose cost no one waits for. The phone profile
// also measures the two peers (the home as a Qt Quick program and as a web page in headless
// Chromium) to their first painted frame. Counters give the medians in milliseconds of the frame
// time and of the whole run, and their ratios to the floor; the goal is a frame ratio of at most
// 1.25.
//
// OBRIX_BENCH_BUILDS="before=/path/build,after=/path/build" measures several builds of the app in
// the same run; see bench/support/bench_support.h.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <map>

#include "bench/support/bench_support.h"
#include "bench/support/peers.h"

namespace {

using namespace bench;

const std::string kFloor = OBRIX_BINARY_DIR "/bench/bare_qt_floor";

struct Run {
    bool ok = false;
    double frameMs = -1;  // process start to the painted frame; negative when it said nothing
    double wholeMs = 0;   // process start to its exit
};

// One run with its standard output read through a pipe (its chatter on standard error is not part
// of the measure); ok when it exited with 0.
Run runOnce(const std::vector<std::string>& command) {
    Run run;
    const double t0 = msOf(Clock::now().time_since_epoch());
    Child child(command, true, "/dev/null");
    if (!child.running()) return run;
    std::string said;
    while (auto line = child.readLine(30000)) said += *line + "\n";
    run.ok = child.reap() == 0;
    run.wholeMs = msOf(Clock::now().time_since_epoch()) - t0;
    const size_t at = said.find("painted ");
    if (at != std::string::npos) run.frameMs = std::strtod(said.c_str() + at + 8, nullptr) - t0;
    return run;
}

struct Series {
    std::vector<double> frame, whole;
};

// profile: "phone" paints 780 x 1688 pixels (two a point), "tablet" 768 x 1024 like the floor.
void StartupToFirstFrame(benchmark::State& state, const char* profile) {
    TempFolder folder("obrix-startup-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    prepareEnvironment(folder.path());
    const std::string data = folder.path() + "/data";
    const std::vector<Build> apps = builds(OBRIX_BINARY_DIR);
    const bool phone = std::string(profile) == "phone";
    // The peers only need a back end to go on after their first frame.
    std::unique_ptr<DemoServer> peerServer;
    std::string pagesRoot;
    if (phone) {
        const std::string place = folder.path() + "/peers";
        std::filesystem::create_directories(place);
        peerServer = std::make_unique<DemoServer>(OBRIX_BINARY_DIR "/backend/obrix_backend_server", place,
                                                  std::vector<std::string>{"--pages", preparePages(place)});
        if (!peerServer->port.empty()) pagesRoot = "http://127.0.0.1:" + peerServer->port;
    }
    const bool qml = phone && peersBuilt() && !pagesRoot.empty();
    const bool web = phone && browserInstalled() && !pagesRoot.empty();
    const std::string log = folder.path() + "/peers.log";
    const int rounds = static_cast<int>(state.range(0));
    Series floor, shot;
    std::map<std::string, Series> app;
    std::vector<double> qmlFrame, webFrame;
    int browserRuns = 0;
    // The first rounds warm the page cache and the font cache and are not counted.
    for (auto _ : state) {
        for (int i = -3; i < rounds; ++i) {
            const Run f = runOnce({kFloor});
            if (!f.ok || f.frameMs < 0) {
                state.SkipWithError("the floor failed: build bare_qt_floor first");
                return;
            }
            if (i >= 0) {
                floor.frame.push_back(f.frameMs);
                floor.whole.push_back(f.wholeMs);
            }
            for (const Build& b : apps) {
                const Run a = runOnce({b.app(), "--first-frame", "--profile", profile, "--data", data + "-" + b.label});
                if (!a.ok || a.frameMs < 0) {
                    state.SkipWithError(("a run of " + b.label + " failed: build the obrix target first").c_str());
                    return;
                }
                if (i >= 0) {
                    app[b.label].frame.push_back(a.frameMs);
                    app[b.label].whole.push_back(a.wholeMs);
                }
            }
            if (qml) {
                const PeerRun p = qmlPeerRun(peerServer->base(), log, false);
                if (p.paintedMs < 0) {
                    state.SkipWithError("the Qt Quick peer failed (its QML modules installed?)");
                    return;
                }
                if (i >= 0) qmlFrame.push_back(p.paintedMs);
            }
            if (web) {
                const PeerRun p = webPeerRun(pagesRoot, folder.path(), browserRuns++);
                if (p.paintedMs < 0) {
                    state.SkipWithError("the web peer failed");
                    return;
                }
                if (i >= 0) webFrame.push_back(p.paintedMs);
            }
        }
    }
    const double ff = median(floor.frame), fw = median(floor.whole);
    state.counters["floor_frame_ms"] = ff;
    state.counters["floor_run_ms"] = fw;
    for (const Build& b : apps) {
        const double af = median(app[b.label].frame), aw = median(app[b.label].whole);
        state.counters[b.label + "_frame_ms"] = af;
        state.counters[b.label + "_frame_x"] = af / ff;
        state.counters[b.label + "_run_ms"] = aw;
        state.counters[b.label + "_run_x"] = aw / fw;
    }
    if (qml) {
        state.counters["qml_frame_ms"] = median(qmlFrame);
        state.counters["qml_frame_x"] = median(qmlFrame) / ff;
    }
    if (web) {
        state.counters["web_frame_ms"] = median(webFrame);
        state.counters["web_frame_x"] = median(webFrame) / ff;
    }
}
BENCHMARK_CAPTURE(StartupToFirstFrame, phone, "phone")->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupToFirstFrame, tablet, "tablet")->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
