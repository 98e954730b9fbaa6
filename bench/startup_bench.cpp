// Start-up: from the process start to the first painted frame of the app binary, measured beside
// the bare-Qt floor (a Qt program that paints one text frame offscreen and exits) in the same run,
// the two interleaved so that the machine's mood touches both alike. Both print when their frame
// was painted on the system's monotonic clock, which this process reads just before it spawns
// them: the frame time leaves out the exit, whose cost no one waits for. Counters give the medians
// in milliseconds of the frame time and of the whole run, and their ratios; the goal is a frame
// ratio of at most 1.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kApp = OBRIX_BINARY_DIR "/app/obrix";
const std::string kFloor = OBRIX_BINARY_DIR "/bench/bare_qt_floor";

double msOf(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Run {
    bool ok = false;
    double frameMs = -1;  // process start to the painted frame; negative when it said nothing
    double wholeMs = 0;   // process start to its exit
};

// One run with its standard output read through a pipe (its chatter on standard error is not part
// of the measure); ok when it exited with 0.
Run runOnce(const std::vector<std::string>& command) {
    Run run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto t0 = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) said.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) break;
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.wholeMs = msOf(Clock::now() - t0);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const size_t at = said.find("painted ");
    if (at != std::string::npos) {
        const double paintedMs = std::strtod(said.c_str() + at + 8, nullptr);
        run.frameMs = paintedMs - msOf(t0.time_since_epoch());
    }
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void prepareEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static std::string runtime = "/tmp/obrix-startup-bench-runtime";
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
}

// profile: "phone" paints 780 x 1688 pixels (two a point), "tablet" 768 x 1024 like the floor.
void StartupToFirstFrame(benchmark::State& state, const char* profile) {
    prepareEnvironment();
    const std::string data = "/tmp/obrix-startup-bench-data";
    const std::vector<std::string> app = {kApp, "--first-frame", "--profile", profile, "--data", data};
    const std::vector<std::string> screenshot = {kApp, "--screenshot", data + "/first.png", "--profile", profile,
                                                 "--data", data};
    const std::vector<std::string> floor = {kFloor};
    const int rounds = static_cast<int>(state.range(0));
    // Warm the page cache and the font cache before anything counts.
    for (int i = 0; i < 3; ++i) {
        runOnce(floor);
        runOnce(app);
    }
    std::vector<double> floorFrame, appFrame, floorWhole, appWhole, shotWhole;
    for (auto _ : state) {
        for (int i = 0; i < rounds; ++i) {
            const Run f = runOnce(floor);
            const Run a = runOnce(app);
            const Run s = runOnce(screenshot);
            if (!f.ok || !a.ok || !s.ok || f.frameMs < 0 || a.frameMs < 0) {
                state.SkipWithError("a run failed: build the obrix and bare_qt_floor targets first");
                return;
            }
            floorFrame.push_back(f.frameMs);
            appFrame.push_back(a.frameMs);
            floorWhole.push_back(f.wholeMs);
            appWhole.push_back(a.wholeMs);
            shotWhole.push_back(s.wholeMs);
        }
    }
    const double ff = median(floorFrame), af = median(appFrame);
    const double fw = median(floorWhole), aw = median(appWhole);
    state.counters["floor_frame_ms"] = ff;
    state.counters["app_frame_ms"] = af;
    state.counters["ratio"] = af / ff;
    state.counters["floor_run_ms"] = fw;
    state.counters["app_run_ms"] = aw;
    state.counters["run_ratio"] = aw / fw;
    state.counters["screenshot_run_ms"] = median(shotWhole);
}
BENCHMARK_CAPTURE(StartupToFirstFrame, phone, "phone")->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupToFirstFrame, tablet, "tablet")->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
