// Start-up: from the process start to the first painted frame of the app binary, measured beside
// the bare-Qt floor (a Qt program that paints one text frame offscreen and exits) in the same run,
// the two interleaved so that the machine's mood touches both alike. Counters give the medians in
// milliseconds and their ratio; the goal is a ratio of at most 1.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

const std::string kApp = OBRIX_BINARY_DIR "/app/obrix";
const std::string kFloor = OBRIX_BINARY_DIR "/bench/bare_qt_floor";

// Wall time of one run in ms, or a negative number when it did not exit with 0.
double runOnce(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The children's chatter (Qt's warnings) is not part of the measure.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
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
    std::vector<double> floorMs, appMs, shotMs;
    for (auto _ : state) {
        for (int i = 0; i < rounds; ++i) {
            const double f = runOnce(floor);
            const double a = runOnce(app);
            const double s = runOnce(screenshot);
            if (f < 0 || a < 0 || s < 0) {
                state.SkipWithError("a run failed: build the obrix and bare_qt_floor targets first");
                return;
            }
            floorMs.push_back(f);
            appMs.push_back(a);
            shotMs.push_back(s);
        }
    }
    const double fm = median(floorMs), am = median(appMs);
    state.counters["floor_median_ms"] = fm;
    state.counters["app_median_ms"] = am;
    state.counters["ratio"] = am / fm;
    state.counters["screenshot_median_ms"] = median(shotMs);
}
BENCHMARK_CAPTURE(StartupToFirstFrame, phone, "phone")->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupToFirstFrame, tablet, "tablet")->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
