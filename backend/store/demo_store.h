#pragma once
#include "backend/store/database.h"

namespace obrix::backend::store {

// A new (empty) file gets the tables and the seed, all or nothing; an existing one is kept.
void prepareDemoStore(Database& db);

// Drops every table and writes the seed anew (the admin's reset).
void resetDemoStore(Database& db);

}  // namespace obrix::backend::store
