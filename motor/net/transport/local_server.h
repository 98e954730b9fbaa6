#pragma once
// The push channel's listening socket on QLocalServer (see LocalChannel in transport_module.h).
#include <string>

#include "motor/net/transport/transport_module.h"

namespace motor::net::module {

std::string listenLocal(const std::string& path, LineAnswer answer);
bool listeningLocalAt(const std::string& path);
bool listeningLocal();
void stopLocal();

}  // namespace motor::net::module
