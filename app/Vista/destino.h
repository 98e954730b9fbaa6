#pragma once
// Where the toolkit puts what it draws. Every member takes the group to draw into; a scroll view's
// own object given as that group means its content, so what is drawn scrolls with the list.
#include "motor/scene/object.h"

namespace vista {

// `grupo`, or the content of the scroll view whose object `grupo` is.
motor::Object destino(motor::Object grupo);
// The scroll view that holds `o` (the nearest enclosing object that takes drags), or null.
motor::Object receptorDeArrastre(motor::Object o);

}  // namespace vista
