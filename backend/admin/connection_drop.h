#pragma once
// Ends a client's connection without a byte of reply, as a server that died mid-request would.
// The HTTP library does not hand its sockets to handlers, so the socket is found by its two
// ends: our listening port on 127.0.0.1 and the client's address and port.
#include <string>

namespace obrix::backend::admin {

// True when the connection was found and shut down.
bool dropConnection(int serverPort, const std::string& clientAddress, int clientPort);

}  // namespace obrix::backend::admin
