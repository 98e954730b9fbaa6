#pragma once
// Map tiles in memory, shared by every map view: fetched through the engine's transport, decoded
// once, the least recently drawn ones dropped beyond a fixed count. A tile that failed is asked
// for again only after a pause. Internal to the engine's map.
#include <QImage>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace motor::map::detail {

struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;
};

class TileCache {
public:
    static constexpr int kCapacity = 64;  // about 16 MB of decoded tiles
    static constexpr int kMaxInFlight = 8;
    static constexpr double kRetryMs = 10000;
    static constexpr std::size_t kMaxTileBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kFetchRecord = 256;

    static TileCache& instance();

    // The decoded tile if it is here (marks it as used), else null.
    const QImage* image(TileId id);
    // Starts fetching the tile unless it is here, on its way, failed a moment ago, or too many
    // are on their way already (the next frame asks again). True when a fetch started.
    bool want(TileId id);

    void clear();
    int readyCount() const;
    int inFlight() const { return inFlight_; }
    // The tile failed and is asked again once its pause is over.
    bool awaitsRetry(TileId id) const;
    // The latest addresses asked for since the last clear, oldest first (tests read the key there).
    const std::vector<std::string>& fetched() const { return fetched_; }

private:
    struct Entry {
        enum class State { Loading, Ready, Failed };
        State state = State::Loading;
        QImage image;
        double failedAtMs = 0;
        std::uint64_t lastUse = 0;
    };

    static std::string addressOf(TileId id);
    void finish(const std::string& address, std::uint64_t generation, bool ok, const std::string& bytes);
    void evict();

    std::map<std::string, Entry> entries_;
    std::vector<std::string> fetched_;
    int inFlight_ = 0;
    std::uint64_t useCounter_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace motor::map::detail
