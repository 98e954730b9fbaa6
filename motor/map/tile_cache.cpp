/*
 * Keeps map tiles in memory under their full address, each entry loading, ready or failed. want()
 * starts a download whose end arrives in finish(), which decodes the bytes, stores the image and
 * trims the cache; image() then hands it out. want() and image() stamp entries from one use
 * counter, which sets the eviction order. clear() raises a generation number, so downloads begun
 * before it are ignored when they end.
 */
#include "motor/map/detail/tile_cache.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "motor/detail/node.h"
#include "motor/map/service_address.h"
#include "motor/net/address_policy.h"
#include "motor/net/http.h"
#include "motor/net/transport.h"
#include "motor/settings/settings.h"
#include "motor/time/clock.h"

namespace motor::map::detail {

TileCache& TileCache::instance() {
    static TileCache cache;
    return cache;
}

// The full address is the key: another tile server or key gives other tiles.
std::string TileCache::addressOf(TileId id) {
    return tileAddress(settings::get("map.tiles"), id.zoom, id.x, id.y, settings::get("map.key"));
}

const QImage* TileCache::image(TileId id) {
    const auto it = entries_.find(addressOf(id));
    if (it == entries_.end() || it->second.state != Entry::State::Ready) return nullptr;
    // Being looked up counts as a use and moves the tile to the back of the eviction order. The
    // returned pointer leads into the entry, so it holds only until that entry is evicted, cleared
    // or replaced.
    it->second.lastUse = ++useCounter_;
    return &it->second.image;
}

bool TileCache::awaitsRetry(TileId id) const {
    const auto it = entries_.find(addressOf(id));
    return it != entries_.end() && it->second.state == Entry::State::Failed &&
           clock::nowMs() - it->second.failedAtMs < kRetryMs;
}

// True only when a download was started. A loading or ready tile, a recent failure, a full set of
// downloads and a refused address all give false.
bool TileCache::want(TileId id) {
    const std::string address = addressOf(id);
    const auto it = entries_.find(address);
    if (it != entries_.end()) {
        Entry& e = it->second;
        if (e.state != Entry::State::Failed || clock::nowMs() - e.failedAtMs < kRetryMs) return false;
    }
    // Tested before an entry is made, so a tile turned away here leaves no trace and can be asked
    // for again at once.
    if (inFlight_ >= kMaxInFlight) return false;

    Entry& entry = entries_[address];
    entry = Entry{};
    entry.lastUse = ++useCounter_;
    fetched_.push_back(address);
    if (fetched_.size() > kFetchRecord) fetched_.erase(fetched_.begin());
    // A refused address is stored as a failure, so it also waits kRetryMs before it is tried
    // again.
    if (!net::isPermittedUrl(address)) {
        entry.state = Entry::State::Failed;
        entry.failedAtMs = clock::nowMs();
        return false;
    }

    // Counted before download() is called, so even an end reported from inside that call finds its
    // entry and a count to take down.
    ++inFlight_;
    auto bytes = std::make_shared<std::string>();
    auto tooLarge = std::make_shared<bool>(false);
    const std::uint64_t generation = generation_;
    net::DownloadSink sink;
    sink.began = [] {};
    sink.data = [bytes, tooLarge](std::string_view chunk) {
        // Checked before appending, so the buffer never grows past kMaxTileBytes. The flag makes
        // the tile a failure even if the status is 200.
        if (bytes->size() + chunk.size() > kMaxTileBytes) {
            *tooLarge = true;
            return false;
        }
        bytes->append(chunk);
        return true;
    };
    sink.progress = [](long long, long long) {};
    // The address and generation are captured by value; no reference to the entry is kept, since
    // it may be erased before the download ends.
    sink.ended = [address, generation, bytes, tooLarge](bool isError, int status) {
        const bool ok = !isError && !*tooLarge && status >= 200 && status < 300;
        instance().finish(address, generation, ok, *bytes);
    };
    net::currentTransport().download(net::DownloadRequest{address, net::requestTimeoutMs()}, std::move(sink));
    return true;
}

void TileCache::finish(const std::string& address, std::uint64_t generation, bool ok, const std::string& bytes) {
    // This must come before the count is lowered: clear() has already set inFlight_ to 0, and an
    // old download would take it to -1.
    if (generation != generation_) return;  // cleared meanwhile
    --inFlight_;
    const auto it = entries_.find(address);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    QImage image;
    if (ok) image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    // Covers both a failed download, where nothing was loaded, and bytes that do not decode as an
    // image.
    if (image.isNull()) {
        e.state = Entry::State::Failed;
        e.failedAtMs = clock::nowMs();
        return;
    }
    e.state = Entry::State::Ready;
    e.image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    evict();
    motor::detail::markDirty();
}

// Drops the least recently used entries beyond kCapacity. Failed ones count too; loading ones are
// left alone because finish() still needs them.
void TileCache::evict() {
    std::vector<std::pair<std::uint64_t, std::string>> settled;
    for (const auto& [address, e] : entries_)
        if (e.state != Entry::State::Loading) settled.emplace_back(e.lastUse, address);
    if (static_cast<int>(settled.size()) <= kCapacity) return;
    // Pairs sort by lastUse first, so the oldest stand in front: with 3 entries over capacity, the
    // first 3 go.
    std::sort(settled.begin(), settled.end());
    const auto excess = settled.size() - static_cast<std::size_t>(kCapacity);
    for (std::size_t i = 0; i < excess; ++i) entries_.erase(settled[i].second);
}

void TileCache::clear() {
    entries_.clear();
    fetched_.clear();
    inFlight_ = 0;
    ++generation_;
}

int TileCache::readyCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e.second.state == Entry::State::Ready; }));
}

}  // namespace motor::map::detail
