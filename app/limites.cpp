/*
 * Works out the visible edges from the screen's current size at each call; nothing is stored.
 */
#include "limites.h"

#include <algorithm>

#include "motor/stage/screen.h"

namespace limites {
// A visible height of 1184 gives -80, above the content; one of 960 gives 32.
double top() { return (1024 - motor::screen::visibleHeight()) / 2; }
double left() { return (768 - motor::screen::visibleWidth()) / 2; }
double bottom() { return top() + motor::screen::visibleHeight(); }
double right() { return left() + motor::screen::visibleWidth(); }

double arribaDelCromo() { return std::max(0.0, top()); }

double alcanceMinimo() { return 44 / motor::screen::scale(); }

double izquierdaAlcanzable(double izquierda, double parte) {
    return std::min(izquierda, right() - std::max(alcanceMinimo(), parte));
}
}  // namespace limites
