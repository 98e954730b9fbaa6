#pragma once
// The toolkit's composite components: record cards, rating rows, step dots and the rest, one
// member per file, all in namespace componente.
#include "Vista/Componentes/fichaEstudio.h"
#include "Vista/Componentes/fichaExperiencia.h"
#include "Vista/Componentes/fichaHistorial.h"
#include "Vista/Componentes/fichaIdioma.h"
#include "Vista/Componentes/seccion_calificacion.h"
#include "Vista/Componentes/stepCircle.h"
