#pragma once
// The home: the worker's header, price, hours, counters and banner, the tabs and the side menu.
#include "menu_trab_prin_campos.h"

namespace menu_trab_prin {
void main();
void destroyInterface();
}  // namespace menu_trab_prin
