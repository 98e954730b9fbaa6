#pragma once
// The real transport on Qt's network stack: no cookie jar, no cache, verified TLS certificates,
// the platform's default headers only, an inactivity time-out per request.
#include "motor/net/transport.h"

namespace motor::net {

Transport& qtTransport();

// Ends every transfer still under way without calling its handler (the process is ending): Qt's
// network thread then has nothing left to clean up after the application object is gone.
void abortTransfersInFlight();

}  // namespace motor::net
