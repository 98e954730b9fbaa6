#pragma once
// The text of the worker's end-of-shift clearance declaration ("paz y salvo"), built from its
// five values. Nothing in the app shows it: the clearance step shows the server's document.
#include <optional>
#include <string>

namespace documentoPYS {

// The declaration for the date, the worker's name, the business, the worker's identity-card
// number and the day of the shift. A value not given takes its default ("Sin fecha", "Sin
// nombre", "Negocio", "Dia - Mes - Año"); the identity-card number has none.
std::string main(const std::optional<std::string>& fecha, const std::optional<std::string>& nombre,
                 const std::optional<std::string>& negocio, const std::string& cedula,
                 const std::optional<std::string>& dia);

}  // namespace documentoPYS
