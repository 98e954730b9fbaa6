#pragma once
// What the earlier screens read beside the live ones: shifts kept for the earlier shift detail
// (one a business asked to extend), the open offers and the ratings businesses gave workers.
#include "backend/store/database.h"

namespace obrix::backend::store {

void ensureOlderShiftSchema(Database& db);
void seedOlderShifts(Database& db);

}  // namespace obrix::backend::store
