/*
 * Creates, where it is missing, the table with at most one row of sign-up answers per person.
 */
#include "backend/store/signup_data.h"

namespace obrix::backend::store {

void ensureSignupSchema(Database& db) {
    // The empty defaults let a row be inserted with the person's code alone; an unanswered
    // question then reads as '', not NULL.
    db.exec(R"SQL(
CREATE TABLE IF NOT EXISTS registro_persona (
  codigo_persona INTEGER PRIMARY KEY REFERENCES personas(codigo_persona),
  genero TEXT NOT NULL DEFAULT '',        -- M, F, O or PN
  estado_civil TEXT NOT NULL DEFAULT '',  -- S, C, V, U or P
  actividad TEXT NOT NULL DEFAULT '',     -- E studies, T works, B unemployed
  institucion TEXT NOT NULL DEFAULT '',   -- the institution's name, for E
  dispositivo TEXT NOT NULL DEFAULT ''
);
)SQL");
}

}  // namespace obrix::backend::store
