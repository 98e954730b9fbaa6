#pragma once
#include <string>

#include "motor/scene/object.h"

namespace componente {

// `count` dots of size x size on y, the first 0.8 fontsize left of the screen's centre and each
// next one 0.5 fontsize further right; dot number `current` (from 1) in colourCurrent, the
// others in colourOther (colour names of icono::BottonCircle).
void stepCircle(motor::Object parent, int ignorado, double size, double y, int current, int count = 4,
                const std::string& colourCurrent = "verde", const std::string& colourOther = "verdeClaro");

}  // namespace componente
