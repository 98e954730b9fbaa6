#include "motor/scene/prefetch.h"

#include <QCoreApplication>
#include <QHash>
#include <future>
#include <mutex>

#include "motor/files/paths.h"
#include "motor/scene/image_decode.h"

namespace motor {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of this toolchain misreads the thread-local storage that libjpeg (loaded by
// the JPEG decoder) gets on the thread that first decodes with it, and stops at the exit: in
// sanitizer builds pictures are decoded on the spot.
constexpr bool kDecodeAhead = false;
#else
constexpr bool kDecodeAhead = true;
#endif

struct Ahead {
    std::mutex mutex;
    QHash<QString, std::shared_future<QImage>> pending;  // not yet handed over
    QHash<QString, bool> asked;                          // so that a path is decoded ahead once
    bool hooked = false;
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

// Decoding uses Qt's image plugins: none may still run once the application object is going.
void finishDecodingAhead() {
    QList<std::shared_future<QImage>> running;
    {
        std::lock_guard lock(ahead().mutex);
        running = ahead().pending.values();
    }
    for (const auto& decoding : running) decoding.wait();
}

}  // namespace

void display::prefetch(const std::vector<std::string>& resourceNames) {
    // Without the application object Qt would not yet know every place its plugins come from.
    if (!kDecodeAhead || !QCoreApplication::instance()) return;
    Ahead& a = ahead();
    std::lock_guard lock(a.mutex);
    if (!a.hooked) {
        qAddPostRoutine(finishDecodingAhead);
        a.hooked = true;
    }
    for (const auto& name : resourceNames) {
        const QString path = QString::fromStdString(files::pathFor(name, Directory::Resource));
        if (a.asked.contains(path)) continue;
        a.asked.insert(path, true);
        a.pending.insert(path, std::async(std::launch::async, detail::decodePicture, path).share());
    }
}

std::optional<QImage> detail::takePrefetched(const QString& path) {
    std::shared_future<QImage> decoding;
    {
        Ahead& a = ahead();
        std::lock_guard lock(a.mutex);
        auto it = a.pending.find(path);
        if (it == a.pending.end()) return std::nullopt;
        decoding = *it;
        a.pending.erase(it);
    }
    return decoding.get();
}

}  // namespace motor
