#pragma once
// Downloads and uploads on Qt's network stack: no cookie jar, no cache, verified TLS
// certificates, the platform's default headers only, an inactivity time-out per transfer, and
// redirects followed only to addresses the engine would send to itself. Event thread.
#include <functional>

#include "motor/net/transport.h"

namespace motor::net::module {

void download(const DownloadRequest& request, DownloadSink sink);
void upload(const UploadRequest& request, UploadSink sink);

// Ends every transfer still under way without calling its handler (the process may be ending):
// Qt's network thread then has nothing left to clean up after the application object is gone.
void abortTransfers();

}  // namespace motor::net::module
