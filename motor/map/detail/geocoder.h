#pragma once
// Reverse geocoding requests, to the "map.geocoder" service or to the scripted fake of
// automation.h. Internal to the engine's map.
#include <functional>

#include "motor/map/address.h"
#include "motor/map/mercator.h"

namespace motor::map::detail {

// done runs exactly once, on a later turn (the fake may hold it until it is answered).
void reverseGeocode(Coordinate at, std::function<void(const Address&)> done);

}  // namespace motor::map::detail
