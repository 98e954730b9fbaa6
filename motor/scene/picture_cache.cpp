/*
 * Keeps decoded images by path in one hash and, among those nobody else shares, evicts the least
 * recently used. A lookup or an insertion stamps the entry from a common counter, and a trim ranks
 * the idle entries by that stamp. resourcePicture tries the cache, then a picture decoded ahead,
 * then decodes on the spot.
 */
#include "motor/scene/picture_cache.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <vector>

#include "motor/scene/image_decode.h"

namespace motor::detail {
namespace {

struct Entry {
    QImage picture;
    unsigned long lastUse = 0;
};

struct Cache {
    QHash<QString, Entry> entries;
    unsigned long uses = 0;
    bool trimPosted = false;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::size_t bytesOf(const QImage& picture) { return static_cast<std::size_t>(picture.sizeInBytes()); }

// Only the cache holds it: every copy handed to an object shares its pixels and its count.
bool unused(const Entry& e) { return e.picture.isDetached(); }

}  // namespace

std::optional<QImage> cachedPicture(const QString& path) {
    Cache& c = cache();
    auto it = c.entries.find(path);
    if (it == c.entries.end()) return std::nullopt;
    it->lastUse = ++c.uses;
    return it->picture;
}

QImage resourcePicture(const QString& path) {
    if (auto cached = cachedPicture(path)) return *cached;
    std::optional<QImage> ahead = takePrefetched(path);
    QImage picture = ahead ? std::move(*ahead) : decodePicture(path);
    // The local copy still shares the pixels here, so the trim inside keepPicture does not drop
    // the entry just added, whatever its size. A null picture is not kept, so the next request
    // tries again.
    if (!picture.isNull()) keepPicture(path, picture);
    return picture;
}

void keepPicture(const QString& path, const QImage& picture) {
    Cache& c = cache();
    c.entries.insert(path, Entry{picture, ++c.uses});
    trimPictures();
}

void trimPictures() {
    Cache& c = cache();
    std::vector<QHash<QString, Entry>::iterator> idle;
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
        if (unused(*it)) idle.push_back(it);
    }
    // The most recently used stay, as far as the bound allows; a picture larger than the bound on
    // its own never stays unused.
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a->lastUse > b->lastUse; });
    std::size_t kept = 0;
    // Keys are gathered, not iterators: removing from a QHash can invalidate the iterators held in
    // idle.
    std::vector<QString> drop;
    for (const auto& it : idle) {
        const std::size_t bytes = bytesOf(it->picture);
        // A picture that does not fit is passed over and the walk goes on: with idle pictures of
        // 300, 300 and 100 KB, newest first, the first and third stay (400 KB) and the second
        // goes.
        if (kept + bytes <= kUnusedPictureBytes) kept += bytes;
        else drop.push_back(it.key());
    }
    for (const auto& path : drop) c.entries.remove(path);
}

void trimPicturesSoon() {
    Cache& c = cache();
    auto* app = QCoreApplication::instance();
    if (c.trimPosted || !app) return;
    c.trimPosted = true;
    QMetaObject::invokeMethod(app, [] {
        // Cleared before trimming, so that a later request can post again.
        cache().trimPosted = false;
        trimPictures();
    }, Qt::QueuedConnection);
}

std::size_t cachedPictureBytes() {
    std::size_t total = 0;
    for (const auto& e : cache().entries) total += bytesOf(e.picture);
    return total;
}

std::size_t unusedPictureBytes() {
    std::size_t total = 0;
    for (const auto& e : cache().entries) {
        if (unused(e)) total += bytesOf(e.picture);
    }
    return total;
}

}  // namespace motor::detail
