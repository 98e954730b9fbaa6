#pragma once
// Asynchronous POST of a text body to the back end.
//
// The reply reaches onReply on the event thread, in the order replies arrive, also after the
// screen that sent the request is gone. Nothing is retried, queued or cancelled. The body goes
// out exactly as given with the form content type below; no header, cookie or cache of the
// app's own is involved. An address that is neither https nor a loopback host is refused with
// an isError reply (and a log line) without anything being sent. onReply runs through
// motor::protectedCall("reply", ...).
#include <functional>
#include <string>

#include "motor/net/address_policy.h"
#include "motor/net/response.h"

namespace motor::net {

inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded; charset=UTF-8";
inline constexpr int kDefaultRequestTimeoutMs = 30000;
// Past this a reply is a transport failure. The largest reply the app reads today, the general
// parameters, is about 2 KB; even a list of thousands of shifts stays far below this.
inline constexpr long long kMaxReplyBytes = 4LL * 1024 * 1024;

void post(const std::string& url, const std::string& body, std::function<void(const Response&)> onReply);

// Inactivity time-out of POSTs and downloads: the "net.timeout" setting (30 s, the platform's
// default); tests may shorten it (0 or less gives the setting back its say).
void setRequestTimeoutMs(int ms);
// Posts sent whose reply (or failure) has not been handed to its handler yet.
int postsInFlight();
int requestTimeoutMs();

// The reply cap (tests lower it; 0 or less restores kMaxReplyBytes).
void setMaxReplyBytes(long long bytes);
long long maxReplyBytes();

}  // namespace motor::net
