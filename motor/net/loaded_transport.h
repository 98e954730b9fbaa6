#pragma once
// The network modules' transport, each module loaded off the event thread: what is sent before
// its module is there waits for it, in order, and goes out once it has loaded. Plain http (to
// loopback hosts), the probes and the push channel go through the plain module
// (motor/net/transport/: the engine's own sockets, Qt Core alone); https goes through the TLS
// module (motor/net/transport_tls/: libcurl and QtNetwork with their TLS libraries), loaded only
// with the first https transfer, so a run against a server on loopback maps none of them. The
// loading starts ahead (loadTransportAhead, the plain module) or with the first use, on the
// event loop's next turn, and never before a first frame on its way is painted
// (render/after_first_frame.h). A module that does not load fails every transfer it would have
// carried as a transport failure (no reply, a broken download or upload, an unreachable probe)
// and says so once in the log.
#include "motor/net/transport.h"
#include "motor/net/transport/transport_module.h"

namespace motor::net {

Transport& moduleTransport();

// Starts loading the module now, off the event thread, or once the first frame is painted when
// one is on its way. Called before the application object exists, it starts at once (no frame
// can be on its way yet) and is heard of again with the first transfer or a call with the
// application object. Main thread.
void loadTransportAhead();

// The plain module (the push channel's), loaded now if it is not yet: waits for a load under way (the dynamic loader's
// few milliseconds), else loads on this thread. Null when it did not load. Event thread.
const module::Module* transportModuleNow();
// The module when it has loaded already, without loading it; null otherwise.
const module::Module* transportModuleIfLoaded();
// Whether the TLS module has loaded (tests).
bool tlsModuleLoaded();

// Ends every transfer under way, or waiting for the module, without calling its handler (the
// process is ending, or a test starts afresh). A later transfer starts the network again.
void abortTransfersInFlight();

// POSTs and probes under way or waiting for a module (tests).
int requestsUnderWay();

}  // namespace motor::net
