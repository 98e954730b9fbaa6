#pragma once
#include "backend/store/database.h"

namespace obrix::backend::store {

// Creates every table that is missing; returns true when the file was new (no tables before).
bool ensureSchema(Database& db);

}  // namespace obrix::backend::store
