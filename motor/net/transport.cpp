#include "motor/net/transport.h"

#include "motor/net/qt_transport.h"

namespace motor::net {
namespace {
Transport*& installed() {
    static Transport* t = nullptr;
    return t;
}
}  // namespace

Transport& currentTransport() { return installed() ? *installed() : qtTransport(); }

void setTransport(Transport* transport) { installed() = transport; }

}  // namespace motor::net
