#pragma once
// What the sign-up records beyond the worker's row: gender, civil state, occupation and the
// institution of a student.
#include "backend/store/database.h"

namespace obrix::backend::store {

void ensureSignupSchema(Database& db);

}  // namespace obrix::backend::store
