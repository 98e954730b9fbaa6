// Start to home: from the process start of the app binary to the home showing the worker's name,
// with a login kept by an earlier start (the splash's version check, the silent sign-in, the home
// and its worker record, all against the demo back end on loopback), beside the bare-Qt floor
// (a Qt program that paints one text frame offscreen and exits), the two interleaved in one run.
// The app's fixed delays pass on its manual clock, so they cost no wall time: what is measured is
// the work and the waiting on the server. Peak memory: the app's VmHWM just before it quits
// against the floor's peak resident size. Goals: at most 2.5 times the floor's time and 1.6 times
// its memory.
//
// The kept password lives in the platform's secure storage: run it under scripts/with-session.sh,
// which starts a private keyring (without one the benchmark says so and stops).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

const std::string kApp = OBRIX_BINARY_DIR "/app/obrix";
const std::string kFloor = OBRIX_BINARY_DIR "/bench/bare_qt_floor";
const std::string kServer = OBRIX_BINARY_DIR "/backend/obrix_backend_server";
const std::string kEmail = "valentina.gomez@correo.example";
const std::string kPassword = "Valentina2024";
const std::string kName = "Valentina Gómez";

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A child process with its standard input and output on pipes (or none), standard error to a file.
class Child {
public:
    Child(const std::vector<std::string>& command, bool pipes, const std::string& errorLog) {
        int toChild[2] = {-1, -1};
        int fromChild[2] = {-1, -1};
        if (pipes && (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipes) {
            posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
            posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<char*> argv;
        for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (pipes) {
            close(toChild[0]);
            close(fromChild[1]);
            in_ = toChild[1];
            out_ = fromChild[0];
        }
    }
    ~Child() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    std::optional<std::string> readLine(int timeoutMs = 30000) {
        const auto t0 = Clock::now();
        for (;;) {
            if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const int left = timeoutMs - static_cast<int>(msSince(t0));
            pollfd p{out_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // One command of the automation protocol, its answer back (null when none comes).
    Json send(const Json& command) {
        const std::string line = command.dump() + "\n";
        if (write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return nullptr;
        const auto answer = readLine();
        return answer ? Json::parse(*answer, nullptr, false) : Json(nullptr);
    }
    bool ok(const Json& command) { return send(command).value("ok", false); }

    // Waits for the end; the exit status, and the peak resident size in kB through rusage.
    int reap(long* peakKb = nullptr) {
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, 0, &usage) != pid_) return -1;
        reaped_ = true;
        if (peakKb) *peakKb = usage.ru_maxrss;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool reaped_ = false;
    std::string buffer_;
};

// VmHWM of a running process, in kB (0 when unreadable).
long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void prepareEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static std::string runtime = "/tmp/obrix-home-bench-runtime";
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
}

// The demo back end on a free loopback port, for the whole run.
struct DemoServer {
    explicit DemoServer(const std::string& folder)
        : process({kServer, "--port", "0", "--data", folder + "/server"}, true, folder + "/server.log") {
        const auto line = process.running() ? process.readLine(10000) : std::nullopt;
        const std::string prefix = "listening on 127.0.0.1:";
        if (line && line->rfind(prefix, 0) == 0) port = line->substr(prefix.size());
    }
    ~DemoServer() {
        if (process.running()) {
            kill(process.pid(), SIGTERM);
            process.reap();
        }
    }
    Child process;
    std::string port;
};

std::vector<std::string> appCommand(const std::string& data, const std::string& port) {
    return {kApp, "--automation", "--clock", "manual", "--start", "2026-03-10T09:30", "--data", data,
            "--set", "server.base=http://127.0.0.1:" + port + "/ObrixPHP_Produccion",
            "--set", "probe.host=127.0.0.1", "--set", "probe.port=" + port};
}

// Lets the clock run in steps until the text shows; false when it never does. firstAnswer: when
// the app first answered (its start-up done, the splash drawn).
bool advanceUntilShown(Child& app, const std::string& text, double stepMs,
                       std::optional<Clock::time_point>* firstAnswer = nullptr) {
    for (int i = 0; i < 4000; ++i) {
        const bool shown = app.ok({{"cmd", "find"}, {"text", text}});
        if (firstAnswer && !*firstAnswer) *firstAnswer = Clock::now();
        if (shown) return true;
        if (!app.ok({{"cmd", "advance"}, {"ms", stepMs}})) return false;
        app.send({{"cmd", "wait"}, {"ms", 1}});
    }
    return false;
}

// The first start on the phone: the worker signs in by hand, so the login is kept.
bool signInOnce(const std::string& data, const std::string& port, const std::string& log) {
    Child app(appCommand(data, port), true, log);
    if (!app.running() || !advanceUntilShown(app, "¿Olvidaste tu contraseña?", 250)) return false;
    const Json closeEditing = {{"cmd", "tap"}, {"x", 384}, {"y", 20}};
    const bool typed = app.ok({{"cmd", "tap"}, {"text", "E-mail "}}) && app.ok({{"cmd", "type"}, {"text", kEmail}}) &&
                       app.ok(closeEditing) && app.ok({{"cmd", "tap"}, {"text", "Contraseña"}}) &&
                       app.ok({{"cmd", "type"}, {"text", kPassword}}) && app.ok(closeEditing) &&
                       app.ok({{"cmd", "tap"}, {"id", "btn_no_negocio"}});
    const bool home = typed && advanceUntilShown(app, kName, 250);
    app.send({{"cmd", "quit"}});
    return app.reap() == 0 && home;
}

struct Run {
    double ms = -1;
    double readyMs = -1;  // to the app's first answer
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
Run homeRun(const std::string& data, const std::string& port, const std::string& log, double stepMs) {
    const auto t0 = Clock::now();
    Child app(appCommand(data, port), true, log);
    Run r;
    std::optional<Clock::time_point> ready;
    if (!app.running() || !advanceUntilShown(app, kName, stepMs, &ready)) return r;
    const double ms = msSince(t0);
    r.readyMs = std::chrono::duration<double, std::milli>(*ready - t0).count();
    r.peakKb = peakResidentKb(app.pid());
    app.send({{"cmd", "quit"}});
    if (app.reap() == 0) r.ms = ms;
    return r;
}

void StartToHome(benchmark::State& state) {
    prepareEnvironment();
    if (!std::getenv("OBRIX_TEST_KEYRING")) {
        state.SkipWithError("the kept login needs a keyring: run under scripts/with-session.sh");
        return;
    }
    const std::string folder = "/tmp/obrix-home-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string data = folder + "/phone";
    const std::string log = folder + "/children.log";
    DemoServer server(folder);
    if (server.port.empty()) {
        state.SkipWithError("the demo back end did not start: build obrix_backend_server");
        return;
    }
    if (!signInOnce(data, server.port, log)) {
        state.SkipWithError("the first sign-in did not reach the home: build obrix and bare_qt_floor");
        return;
    }
    const double stepMs = static_cast<double>(state.range(1));
    const int rounds = static_cast<int>(state.range(0));
    // Warm the page cache, the font cache and the server.
    for (int i = 0; i < 3; ++i) {
        floorRun(log);
        homeRun(data, server.port, log, stepMs);
    }
    std::vector<double> floorMs, appMs, readyMs, floorKb, appKb;
    for (auto _ : state) {
        for (int i = 0; i < rounds; ++i) {
            const Run f = floorRun(log);
            const Run a = homeRun(data, server.port, log, stepMs);
            if (f.ms < 0 || a.ms < 0) {
                state.SkipWithError("a run failed; see /tmp/obrix-home-bench/children.log");
                return;
            }
            floorMs.push_back(f.ms);
            appMs.push_back(a.ms);
            readyMs.push_back(a.readyMs);
            floorKb.push_back(static_cast<double>(f.peakKb));
            appKb.push_back(static_cast<double>(a.peakKb));
        }
    }
    const double fm = median(floorMs), am = median(appMs);
    const double fk = median(floorKb), ak = median(appKb);
    state.counters["floor_median_ms"] = fm;
    state.counters["app_median_ms"] = am;
    state.counters["time_ratio"] = am / fm;
    state.counters["app_ready_median_ms"] = median(readyMs);
    state.counters["floor_peak_MB"] = fk / 1024;
    state.counters["app_peak_MB"] = ak / 1024;
    state.counters["memory_ratio"] = ak / fk;
}
// Arguments: rounds, and the clock step between two looks at the screen (ms of the app's clock).
BENCHMARK(StartToHome)->Args({30, 500})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
