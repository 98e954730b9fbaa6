// obrix_backend_server --port N --data DIR [--base-path /ObrixPHP_Produccion] [--assets DIR]
//                      [--max-upload BYTES] [--verbose]
//                      [--pages DIR]
// Serves the demo back end on 127.0.0.1 until SIGTERM or SIGINT.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "backend/server.h"

namespace {

// Returns 2 so that main can pass it on as the exit code, distinct from the 1 of a failed start.
int usage(const char* program) {
    std::cerr << "usage: " << program
              << " --port N --data DIR [--base-path /ObrixPHP_Produccion] [--assets DIR] [--max-upload BYTES] [--verbose] [--pages DIR]\n"
                 "  binds 127.0.0.1 only; --port 0 picks a free port (printed on stdout)\n";
    return 2;
}

// Requires the number to use up the whole text: for "80x" stoll reads 2 of 3 characters, so the
// result is false although out already holds 80. Empty or overflowing text makes stoll throw,
// which also gives false. Signs pass, so callers check the range.
bool parseNumber(const std::string& text, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    obrix::backend::ServerOptions options;
    bool portGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it; false when none is left.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        // A failed condition falls through the other branches, which test different names, and
        // ends in usage; "--port 99999" does so.
        if (arg == "--port" && value(text) && parseNumber(text, number) && number >= 0 && number <= 65535) {
            options.port = static_cast<int>(number);
            portGiven = true;
        } else if (arg == "--data" && value(text)) {
            options.dataDir = text;
        } else if (arg == "--base-path" && value(text)) {
            options.basePath = text;
        } else if (arg == "--assets" && value(text)) {
            options.assetsDir = text;
        } else if (arg == "--max-upload" && value(text) && parseNumber(text, number) && number > 0) {
            options.maxUploadBytes = static_cast<std::size_t>(number);
        } else if (arg == "--pages" && value(text)) {
            options.pagesDir = text;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            return usage(argv[0]);
        }
    }
    // Port 0 is a valid request, so a separate flag records whether the option was given.
    if (!portGiven || options.dataDir.empty()) return usage(argv[0]);

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads started later inherit this mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed would otherwise end the process by default.
    std::signal(SIGPIPE, SIG_IGN);

    obrix::backend::Server server(options);
    if (!server.start()) {
        std::cerr << "obrix_backend_server: " << server.lastError() << std::endl;
        return 1;
    }
    // Printed after start so that the port is the one in use; endl flushes, so a program reading
    // through a pipe gets the line at once.
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;

    int received = 0;
    // A stop signal that came during start-up stays pending and is picked up here, so it is not
    // lost.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
