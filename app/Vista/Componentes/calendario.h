#pragma once
// The date picker: a full page over the current screen with the month grid (past days allowed)
// and "Guardar", which writes the picked day as day/month/year into a text of the calling form.
// The last pick is kept for the rest of the run.
#include <optional>
#include <string>

#include "Vista/input.h"
#include "motor/scene/object.h"

namespace componente {

void calendario(const std::string& titulo, input::Ignorado, motor::Object targetText);
// The kept pick ("5/3/2024"), none before the first tap of the run.
const std::optional<std::string>& fechaElegida();
bool calendarioAbierto();

}  // namespace componente
