#pragma once
// The roles and skills of each area of work, the worker's role in each area held and the skills
// the worker has ticked, with their seed. The areas held and their skill counts stay in
// persona_areas (profile_data.h); the skills save keeps those counts in step.
#include "backend/store/database.h"

namespace obrix::backend::store {

void ensureAreasSchema(Database& db);
// Runs inside the seed's transaction, after the areas and the profile data exist.
void seedAreasData(Database& db);

}  // namespace obrix::backend::store
