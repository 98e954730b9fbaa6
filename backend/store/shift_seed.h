#pragma once
// The workers' current shifts as the shift list and the shift detail show them, and what the
// app sends about them (answers, cancellations, incidents, position reports, applications).
#include "backend/store/database.h"

namespace obrix::backend::store {

// Creates the shift tables that are missing.
void ensureShiftSchema(Database& db);
// Fills them for a new store: shifts in every state over the three tabs of the list.
void seedShifts(Database& db);

}  // namespace obrix::backend::store
