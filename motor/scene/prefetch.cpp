#include "motor/scene/prefetch.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <future>
#include <memory>
#include <mutex>

#include "motor/core/main_thread.h"
#include "motor/files/paths.h"
#include "motor/scene/decode_pool.h"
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

// What a decoding ahead hands over: the picture, or nothing when it was left to the spot.
using Decoded = std::optional<QImage>;

struct Ahead {
    std::mutex mutex;
    QHash<QString, std::shared_future<Decoded>> pending;  // not yet handed over
    QSet<QString> asked;                                  // so that a path is decoded ahead once
    QStringList waitingForApplication;                    // need Qt's decoders, which need it
    bool hooked = false;
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

// Decoding uses Qt's image plugins: none may still run once the application object is going.
void finishDecodingAhead() {
    QList<std::shared_future<Decoded>> running;
    {
        std::lock_guard lock(ahead().mutex);
        running = ahead().pending.values();
    }
    for (const auto& decoding : running) decoding.wait();
}

// With the lock held.
void startDecoding(Ahead& a, const QString& path, bool beforeApplication) {
    auto result = std::make_shared<std::promise<Decoded>>();
    a.pending.insert(path, result->get_future().share());
    detail::runOnDecodePool([result, path, beforeApplication] {
        try {
            // Before the application object exists only libjpeg may decode: a JPEG that needs
            // Qt's decoder (CMYK) is then left to the spot.
            result->set_value(beforeApplication ? detail::decodePhotoWithoutPlugins(path)
                                                : Decoded(detail::decodePicture(path)));
        } catch (...) {
            result->set_value(std::nullopt);  // out of memory, say: the spot decodes it again
        }
    });
}

}  // namespace

void display::prefetch(const std::vector<std::string>& resourceNames) {
    if (!kDecodeAhead) return;
    const bool applicationExists = QCoreApplication::instance() != nullptr;
    if (!applicationExists) detail::claimMainThread();
    Ahead& a = ahead();
    std::lock_guard lock(a.mutex);
    if (applicationExists && !a.hooked) {
        qAddPostRoutine(finishDecodingAhead);
        a.hooked = true;
    }
    for (const auto& name : resourceNames) {
        const QString path = QString::fromStdString(files::pathFor(name, Directory::Resource));
        if (a.asked.contains(path)) continue;
        a.asked.insert(path);
        if (applicationExists) startDecoding(a, path, false);
        else if (detail::announcesJpeg(path)) startDecoding(a, path, true);
        else a.waitingForApplication.append(path);
    }
}

void detail::prefetchWaitingForApplication() {
    if (!kDecodeAhead) return;
    Ahead& a = ahead();
    std::lock_guard lock(a.mutex);
    if (!a.hooked) {
        qAddPostRoutine(finishDecodingAhead);
        a.hooked = true;
    }
    for (const QString& path : a.waitingForApplication) startDecoding(a, path, false);
    a.waitingForApplication.clear();
}

std::optional<QImage> detail::takePrefetched(const QString& path) {
    std::shared_future<Decoded> decoding;
    {
        Ahead& a = ahead();
        std::lock_guard lock(a.mutex);
        auto it = a.pending.find(path);
        if (it == a.pending.end()) return std::nullopt;
        decoding = *it;
        a.pending.erase(it);
    }
    return decoding.get();  // nullopt when it was left to the spot
}

}  // namespace motor
