#pragma once
// A long history of finished shifts for one worker: for scrolling the history and measuring it.
#include <cstdint>

#include "backend/store/database.h"

namespace obrix::backend::store {

// Adds `count` finished shifts for the role, one a day back from yesterday, over the seed's
// businesses and hours; their codes follow the highest code in use. Returns how many were added.
int seedLongHistory(Database& db, int64_t roleCode, int count);

}  // namespace obrix::backend::store
