#pragma once
// The toolkit's composite components, reached as `componente`: one header per member.
#include "Vista/Componentes/Notificacion.h"
#include "Vista/Componentes/comboBox.h"
#include "Vista/Componentes/crearcombo.h"
