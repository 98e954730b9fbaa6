#pragma once
// The places and educational institutions the older search pickers look up, with their seed.
#include "backend/store/database.h"

namespace obrix::backend::store {

void ensureOlderSchema(Database& db);
void seedOlderData(Database& db);

}  // namespace obrix::backend::store
