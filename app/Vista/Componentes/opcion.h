#pragma once
// An option of the drop-downs: the text shown and the value written into the form variable.
#include <string>
#include <vector>

#include "motor/core/value.h"

namespace componente {

struct Opcion {
    std::string nombre;
    motor::Value id;
};

using Opciones = std::vector<Opcion>;

}  // namespace componente
