#pragma once
// What the start-up benchmarks share: child processes on pipes, a private temporary folder per
// run, the demo back end, the builds compared and the peers' programs.
#include <algorithm>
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

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}
inline double msOf(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A folder of this run's own under the system's temporary folder, removed at the end: two runs
// side by side never share a file.
class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + name + "-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty() && !std::getenv("OBRIX_BENCH_KEEP")) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Offscreen, with a runtime folder of the run's own when the session has none.
inline void prepareEnvironment(const std::string& folder) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static std::string runtime;
        runtime = folder + "/runtime";
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
}

// A child process with its standard input and output on pipes (or none), standard error to a
// file; extra environment entries ("NAME=value") on top of this process's.
class Child {
public:
    Child(const std::vector<std::string>& command, bool pipes, const std::string& errorLog,
          const std::vector<std::string>& extraEnv = {}) {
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
        // "-": standard error joins standard output on the pipe (a browser says what its page
        // logs there).
        if (pipes && errorLog == "-") posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDERR_FILENO);
        else posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        std::vector<char*> argv;
        for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> envText;
        for (char** e = environ; *e; ++e) envText.emplace_back(*e);
        for (const auto& e : extraEnv) envText.push_back(e);
        std::vector<char*> envp;
        for (auto& e : envText) envp.push_back(e.data());
        envp.push_back(nullptr);
        // Its own process group, so a program of several processes (a browser) ends as a whole.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        started_ = Clock::now();
        if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attributes);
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
            kill(-pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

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

    bool writeLine(const std::string& line) {
        const std::string text = line + "\n";
        return write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // Waits for the end; the exit status, and the peak resident size in kB through rusage.
    int reap(long* peakKb = nullptr) {
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, 0, &usage) != pid_) return -1;
        reaped_ = true;
        if (peakKb) *peakKb = usage.ru_maxrss;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Ends the whole process group at once.
    void killGroup() {
        if (pid_ <= 0 || reaped_) return;
        kill(-pid_, SIGKILL);
        reap();
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool reaped_ = false;
    std::string buffer_;
    Clock::time_point started_;
};

// A /proc/PID/status field in kB (0 when unreadable).
inline long statusKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

inline long peakResidentKb(pid_t pid) { return statusKb(pid, "VmHWM:"); }

// The peak resident sizes of every process of a process group summed (a browser's processes
// share some pages, which are then counted once per process: an upper bound).
inline long groupPeakResidentKb(pid_t group) {
    long total = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        if (getpgid(pid) == group) total += peakResidentKb(pid);
    }
    return total;
}

// The builds compared: OBRIX_BENCH_BUILDS="label=/path/to/build,..." (each a release build
// folder holding app/obrix and backend/obrix_backend_server), by default this one alone. A build
// of an earlier commit beside this one measures what a change bought, in the same run.
struct Build {
    std::string label;
    std::string dir;
    std::string app() const { return dir + "/app/obrix"; }
    std::string server() const { return dir + "/backend/obrix_backend_server"; }
};

inline std::vector<Build> builds(const std::string& thisBuild) {
    std::vector<Build> list;
    const char* text = std::getenv("OBRIX_BENCH_BUILDS");
    std::string rest = text ? text : "";
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string item = rest.substr(0, comma);
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        const size_t eq = item.find('=');
        if (eq != std::string::npos) list.push_back({item.substr(0, eq), item.substr(eq + 1)});
    }
    if (list.empty()) list.push_back({"app", thisBuild});
    return list;
}

// The demo back end on a free loopback port, for the whole run.
struct DemoServer {
    DemoServer(const std::string& binary, const std::string& folder, const std::vector<std::string>& extra = {})
        : process(command(binary, folder, extra), true, folder + "/server.log") {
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
    static std::vector<std::string> command(const std::string& binary, const std::string& folder,
                                            const std::vector<std::string>& extra) {
        std::vector<std::string> c = {binary, "--port", "0", "--data", folder + "/server"};
        c.insert(c.end(), extra.begin(), extra.end());
        return c;
    }
    std::string base() const { return "http://127.0.0.1:" + port + "/ObrixPHP_Produccion"; }
    Child process;
    std::string port;
};

inline bool executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace bench
