#pragma once
// The push channel's listening socket on a POSIX Unix socket, watched on the event thread (see
// LocalChannel in transport_module.h). The socket file is the user's alone.
#include <string>

#include "motor/net/transport/transport_module.h"

namespace motor::net::module {

std::string listenLocal(const std::string& path, LineAnswer answer);
bool listeningLocalAt(const std::string& path);
bool listeningLocal();
void stopLocal();

}  // namespace motor::net::module
