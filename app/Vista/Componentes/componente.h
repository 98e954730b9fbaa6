#pragma once
// The toolkit's composite components (cards, rows, pickers), one member per file.
#include "Vista/Componentes/calendario.h"
#include "Vista/Componentes/seccion_horario.h"
