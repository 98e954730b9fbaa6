#pragma once
// The real transport on Qt's network stack: no cookie jar, no cache, verified TLS certificates,
// the platform's default headers only, an inactivity time-out per request.
#include "motor/net/transport.h"

namespace motor::net {

Transport& qtTransport();

}  // namespace motor::net
