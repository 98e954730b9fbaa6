#pragma once
// An NMEA position feed (Qt Positioning), built into the positioning module and loaded with the
// first listener of such a source. Header-only: the engine and the module share it. Internal.
#include <functional>
#include <string>

#include "motor/location/location.h"

namespace motor::location::detail {

class PositionFeed {
public:
    virtual ~PositionFeed() = default;  // stops the feed and closes its file or connection
    virtual void stop() = 0;            // no update is delivered afterwards
};

// Called from inside the feed's signals, on the event thread: a fix, or an error update.
using FeedUpdate = std::function<void(const Update&)>;

// The module's one entry point: a started feed reading `source` (a file:// or socket:// address),
// or null when it cannot be opened (a missing file).
using OpenPositionFeed = PositionFeed* (*)(const std::string& source, FeedUpdate onUpdate);
inline constexpr const char* kOpenPositionFeedSymbol = "motor_open_position_feed";

}  // namespace motor::location::detail
