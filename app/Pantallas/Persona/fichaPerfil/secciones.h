#pragma once
// The hub's sections, drawn one under the other into its scroll view, each from where the
// previous one ended.
#include "filesqlite/filesqlite.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace fichaPerfil::secciones {

struct Contexto {
    motor::Object grupo;                  // the hub's screen group (the close-and-open controls remove it)
    motor::widgets::ScrollView scroll;    // what the sections are drawn into
    double y = 0;                         // where the next section starts, in the content
};

void imprimeSeccionVidizuv(Contexto& c, const filesqlite::Registro& persona);
void imprimeSeccionDescripcion(Contexto& c);
void imprimeSeccionUbicacion(Contexto& c);
void imprimeSeccionInformacion(Contexto& c);
void imprimeSeccionHabilidades(Contexto& c);

}  // namespace fichaPerfil::secciones
