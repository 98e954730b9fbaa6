/*
 * Holds a zero unit until fijarFontsize runs; width 320 gives 32.
 */
#include "fontsize.h"

#include "motor/stage/screen.h"

double fontsize = 0;

void fijarFontsize() { fontsize = motor::screen::safeWidth() / 10; }
