#pragma once
// The network transport, built as a module of its own: the requests on libcurl, the downloads,
// uploads and the push channel's local socket on QtNetwork. Neither library (nor libcurl's
// eighteen or so dependencies) is mapped before the first frame: the engine loads the module off
// the event thread once the frame is painted (motor/net/loaded_transport.h). Header-only: the
// engine and the module share it. Internal.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "motor/codec/json.h"
#include "motor/net/transport.h"

namespace motor::net::module {

// What the module needs of the engine, which it does not link.
struct EngineCalls {
    bool (*isPermittedUrl)(const std::string& url);
    std::optional<Json> (*decodeJson)(std::string_view text);
};

// The push channel's listening socket. Each connection carries one line; the line (without its
// newline) goes to `answer` on the event thread and what it returns goes back, with a newline.
// A line longer than the cap, or none within the deadline, ends the connection the module's way.
using LineAnswer = std::function<std::string(const std::string& line)>;

struct LocalChannel {
    // Empty, or why it could not listen (another running instance holds the socket, ...).
    std::string (*listen)(const std::string& path, LineAnswer answer);
    bool (*listeningAt)(const std::string& path);
    bool (*listening)();
    void (*stop)();
};

struct Module {
    Transport* transport;
    // Ends every transfer under way without calling its handler, and the request thread and Qt's
    // network manager with them; a later transfer starts them again. Event thread.
    void (*stop)();
    // POSTs and probes handed to the request thread and not yet answered.
    int (*pendingRequests)();
    LocalChannel channel;
};

// The module's one entry point; `engine` outlives the process.
using Entry = const Module* (*)(const EngineCalls* engine);
inline constexpr const char* kEntrySymbol = "motor_transport";

}  // namespace motor::net::module
