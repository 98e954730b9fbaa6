#include "motor/automation/stdio_session.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "motor/automation/driver.h"
#include "motor/automation/line_splitter.h"
#include "motor/automation/quit_request.h"
#include "motor/engine.h"

namespace motor::automation {
namespace {

// A command longer than this without a newline is a broken client, not a command.
constexpr size_t kLongestLine = 16u << 20;

struct Session {
    int answers = -1;  // the real standard output, kept apart from the process's fd 1
    LineSplitter lines{kLongestLine};
    bool busy = false;  // a verb is running (a "wait" runs the event loop inside it)
    bool inputEnded = false;
    bool finished = false;
    QSocketNotifier* notifier = nullptr;
};

Session& session() {
    static Session s;
    return s;
}

void finish(int code) {
    Session& s = session();
    if (s.finished) return;
    s.finished = true;
    if (s.notifier) s.notifier->setEnabled(false);
    motor::quit(code);
}

void writeAnswer(const std::string& line) {
    Session& s = session();
    std::string out = line + "\n";
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(s.answers, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The client has gone: nobody can read the answers any more.
            finish(0);
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void runPendingLines() {
    Session& s = session();
    if (s.busy) return;  // the outer call goes on with the lines read meanwhile
    s.busy = true;
    for (;;) {
        if (s.finished || builtin::quitRequested()) break;
        const auto line = s.lines.next();
        if (!line) break;
        if (line->tooLong) {
            writeAnswer(R"({"ok":false,"error":"line too long"})");
            continue;
        }
        if (line->text.find_first_not_of(" \t") == std::string::npos) continue;
        writeAnswer(executeLine(line->text));
    }
    s.busy = false;
    if (builtin::quitRequested()) finish(builtin::quitCode());
    else if (s.inputEnded) finish(0);
}

void readInput() {
    Session& s = session();
    char buf[65536];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        // The end of the input, or an input that cannot be read: nothing more will come.
        s.inputEnded = true;
        if (s.notifier) s.notifier->setEnabled(false);
    } else {
        s.lines.feed(std::string_view(buf, static_cast<size_t>(n)));
    }
    if (s.inputEnded) s.lines.end();
    runPendingLines();
}

}  // namespace

void serveStandardStreams() {
    Session& s = session();
    if (s.answers >= 0) return;
    std::signal(SIGPIPE, SIG_IGN);
    std::fflush(stdout);
    s.answers = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    s.notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(s.notifier, &QSocketNotifier::activated, [] { readInput(); });
}

}  // namespace motor::automation
