#pragma once
// The toolkit's composite components, reached as `componente`: one header per member.
#include "Vista/Componentes/FichaBusqueda.h"
#include "Vista/Componentes/Notificacion.h"
#include "Vista/Componentes/calendario.h"
#include "Vista/Componentes/comboBox.h"
#include "Vista/Componentes/crearcombo.h"
#include "Vista/Componentes/fichaEstudio.h"
#include "Vista/Componentes/fichaExperiencia.h"
#include "Vista/Componentes/fichaHistorial.h"
#include "Vista/Componentes/fichaIdioma.h"
#include "Vista/Componentes/seccion_calificacion.h"
#include "Vista/Componentes/seccion_horario.h"
#include "Vista/Componentes/stepCircle.h"
