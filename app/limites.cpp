#include "limites.h"

#include "motor/stage/screen.h"

namespace limites {
double top() { return (1024 - motor::screen::visibleHeight()) / 2; }
double left() { return (768 - motor::screen::visibleWidth()) / 2; }
double bottom() { return top() + motor::screen::visibleHeight(); }
double right() { return left() + motor::screen::visibleWidth(); }
}  // namespace limites
