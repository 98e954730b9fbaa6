#include "motor/scene/prefetch.h"

#include <QHash>
#include <future>
#include <mutex>

#include "motor/files/paths.h"
#include "motor/scene/image_decode.h"

namespace motor {
namespace {

struct Ahead {
    std::mutex mutex;
    QHash<QString, std::shared_future<QImage>> pending;  // not yet handed over
    QHash<QString, bool> asked;                          // so that a path is decoded ahead once
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

}  // namespace

void display::prefetch(const std::vector<std::string>& resourceNames) {
    Ahead& a = ahead();
    std::lock_guard lock(a.mutex);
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
