#pragma once
// Ends a client's connection without a byte of reply, as a server that died mid-request would.
// The HTTP library does not hand its sockets to handlers, so the socket is found by its two
// ends: our listening port on 127.0.0.1 and the client's address and port.
#include <string>

namespace obrix::backend::admin {

// True when the connection was found and shut down.
bool dropConnection(int serverPort, const std::string& clientAddress, int clientPort);

// Shuts down every client connection of the server on that port, so that stopping does not
// wait for idle keep-alive connections to time out. Returns how many there were.
int dropAllConnections(int serverPort);

}  // namespace obrix::backend::admin
