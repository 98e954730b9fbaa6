#pragma once
// The network transports, built as modules of their own. The plain one (motor/net/transport/)
// carries http to loopback hosts, the probes and the push channel's local socket on the
// engine's own POSIX sockets and links Qt Core alone; the engine loads it off the event thread
// once the first frame is painted (motor/net/loaded_transport.h). The TLS one
// (motor/net/transport_tls/: libcurl for requests, QtNetwork for downloads and uploads, and
// their TLS libraries) is loaded only with the first https transfer. Header-only: the engine and
// both modules share it. Internal.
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
    // A plain download or upload redirected to an https address goes on through the engine's
    // transport (the TLS module), with the same sink. Event thread.
    void (*downloadElsewhere)(const DownloadRequest& request, DownloadSink sink);
    void (*uploadElsewhere)(const UploadRequest& request, UploadSink sink);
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
    LocalChannel channel;  // the plain module's; the TLS module's is empty
};

// The module's one entry point; `engine` outlives the process.
using Entry = const Module* (*)(const EngineCalls* engine);
inline constexpr const char* kEntrySymbol = "motor_transport";
inline constexpr const char* kTlsEntrySymbol = "motor_transport_tls";

}  // namespace motor::net::module
