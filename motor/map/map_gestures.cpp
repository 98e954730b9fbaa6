// A map's touches: one finger taps or pans, a quick second tap zooms in, two fingers pinch.
#include <cmath>

#include "motor/map/detail/map_state.h"
#include "motor/time/clock.h"

namespace motor::map::detail {
namespace {

// How near the second tap of a double tap must land to the first.
constexpr double kDoubleTapReach = 40;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

// Follows at most two fingers by id; a third is ignored. The first finger owns the gesture: it
// alone pans or taps, and lifting it ends everything. Points are converted to surface coordinates
// once, so all distances are in map units.
void MapState::onTouch(const TouchEvent& e) {
    if (!alive()) return;
    const Point local = surface.contentToLocal(e.x, e.y);
    switch (e.phase) {
        case Phase::Began:
            if (!primary) {
                primary = Finger{e.id, local, local, 0};
                panning = false;
                pinching = false;
            } else if (!second && e.id != primary->id) {
                second = Finger{e.id, local, local, 0};
                panning = false;
                pinching = true;  // two fingers: never a tap or a pan
                // Measured from where the first finger is now, not where it landed, so earlier
                // movement does not count as pinching.
                pinchStartDistance = distance(primary->last, local);
                pinchFocus = midpoint(primary->last, local);
                pinchStartZoom = zoom;
            }
            return;

        case Phase::Moved: {
            Finger* f = primary && primary->id == e.id ? &*primary : second && second->id == e.id ? &*second : nullptr;
            if (!f) return;
            f->last = local;
            // Keeps the farthest distance, so a finger that wanders off and returns is still no
            // tap.
            f->travel = std::max(f->travel, distance(f->start, local));
            if (second) {
                if (!zoomEnabled || pinchStartDistance < 1) return;
                const double d = distance(primary->last, second->last);
                if (d <= 0) return;
                // Each doubling of the finger distance is one zoom level, rounded: from 100 apart,
                // 210 gives +1, 140 gives 0 and 50 gives -1. Counting from pinchStartZoom keeps
                // repeated moves from adding up.
                const int level = pinchStartZoom + static_cast<int>(std::lround(std::log2(d / pinchStartDistance)));
                if (level != zoom) zoomAbout(level, pinchFocus);
                return;
            }
            if (f != &*primary || !scrollEnabled) return;
            if (!panning && f->travel > kTapTravel) {
                panning = true;
                // A running glide would keep moving the centre against the finger, so it is
                // dropped before the start centre is taken.
                glide.reset();
                panStartCentre = centre;
            }
            if (panning) {
                const double units = worldUnits();
                // Dividing by worldUnits() turns map units into world units. The centre moves
                // against the finger: with 1024 units, a drag 256 to the right shifts it by -0.25.
                moveTo({panStartCentre.x - (local.x - f->start.x) / units, panStartCentre.y - (local.y - f->start.y) / units},
                       false);
            }
            return;
        }

        case Phase::Ended:
        case Phase::Cancelled: {
            // pinching stays true here, so lifting the remaining finger does not count as a tap.
            if (second && second->id == e.id) {
                second.reset();
                return;
            }
            if (!primary || primary->id != e.id) return;
            // The release point is measured too, in case the finger jumped without a Moved event.
            const bool tap = e.phase == Phase::Ended && !panning && !pinching &&
                             std::max(primary->travel, distance(primary->start, local)) <= kTapTravel;
            primary.reset();
            second.reset();
            panning = false;
            pinching = false;
            if (!tap) return;
            const double now = clock::nowMs();
            const bool doubleTap = now - lastTapMs <= kDoubleTapMs && distance(lastTapPoint, local) <= kDoubleTapReach;
            // A double tap clears the time, so a third quick tap starts a new pair instead of
            // zooming again.
            lastTapMs = doubleTap ? -1e18 : now;
            lastTapPoint = local;
            // Reported before zooming, while the view is still the one that was touched. A
            // listener may close the map, hence the second alive() test below.
            reportTap(local, e);
            if (doubleTap && zoomEnabled && alive()) zoomAbout(zoom + 1, local);
            return;
        }
    }
}

}  // namespace motor::map::detail
