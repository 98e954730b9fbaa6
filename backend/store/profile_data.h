#pragma once
// The worker profile's own tables (areas held, studies, experience) and their seed, plus a
// worker whose album lists paths no phone should write to.
#include "backend/store/database.h"

namespace obrix::backend::store {

void ensureProfileSchema(Database& db);
// Runs inside the seed's transaction, before the seed accounts' passwords are set.
void seedProfileData(Database& db);

}  // namespace obrix::backend::store
