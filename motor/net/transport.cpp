/*
 * Keeps one process-wide transport pointer and falls back to the network module's transport for as
 * long as that pointer is null.
 */
#include "motor/net/transport.h"

#include "motor/net/loaded_transport.h"

namespace motor::net {
namespace {
Transport*& installed() {
    static Transport* t = nullptr;
    return t;
}
}  // namespace

Transport& currentTransport() { return installed() ? *installed() : moduleTransport(); }

void setTransport(Transport* transport) { installed() = transport; }

}  // namespace motor::net
