#pragma once
// Which addresses the engine sends to. Requests go over https with verified certificates; plain
// http is allowed only to a loopback host (127.0.0.0/8, ::1, "localhost"), where the development
// server and the tests run. Anything else is refused before it leaves the device.
#include <string>

namespace motor::net {

bool isPermittedUrl(const std::string& url);

// True for "localhost", an IPv4 address in 127.0.0.0/8 and ::1.
bool isLoopbackHost(const std::string& host);

}  // namespace motor::net
