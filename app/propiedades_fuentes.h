#pragma once
// The font names of the common properties: the Ubuntu faces shipped with the app.
#include <string>

namespace propiedades {
inline const std::string fuente = "Ubuntu-M";  // title font of the bars
inline const std::string fuente_r = "Ubuntu-R";
inline const std::string fuente_m = "Ubuntu-M";
inline const std::string fuente_b = "Ubuntu-B";
inline const std::string fuente_l = "Ubuntu-L";
}  // namespace propiedades
