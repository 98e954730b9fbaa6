#pragma once
// The tables of the worker's languages (levels, texts to read aloud, languages held with their
// recordings) and means of transport, and their seed.
#include "backend/store/database.h"

namespace obrix::backend::store {

void ensureLanguageTransportSchema(Database& db);
// Runs inside the seed's transaction, after the languages of the general parameters.
void seedLanguageTransportData(Database& db);

}  // namespace obrix::backend::store
