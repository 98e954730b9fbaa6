#pragma once
// Qt takes the first thread that creates a Qt object for the application's main thread. Work
// handed to other threads before the application object exists (a module loaded, a picture
// decoded) would let one of them take that place, and the application object would then run on
// a thread Qt does not call main. Whatever starts such a thread calls this first, on the main
// thread. Internal.
#include <QThread>

namespace motor::detail {

inline void claimMainThread() { static_cast<void>(QThread::currentThread()); }

}  // namespace motor::detail
