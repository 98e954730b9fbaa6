#pragma once
// Touch dispatch. A touch goes to the topmost visible object under it that listens (tree order;
// shapes, images and texts without listeners let it through; an alpha of 0 or a hidden object takes
// none). That object owns the touch from "began" and gets every later phase wherever the finger
// goes. A tap fires on release when the touch began on the object, was not handed over, and ends
// inside it. Only the first finger counts until multitouch is switched on.
#include "motor/scene/object.h"

namespace motor::touch {

// Drivers (the window, the automation driver, tests) feed touches in stage units.
void inject(Phase phase, double x, double y, int id = 0);
// Convenience: began and ended at one point; a drag from one point to another in steps.
void tap(double x, double y, int id = 0);
void drag(double x0, double y0, double x1, double y1, int steps = 5, int id = 0);

// The object that would take a touch at (x, y), or null.
Object hitTest(double x, double y);

// Gives the touch `id` to an object (later phases go to it), or releases it with a null Object.
void setFocus(Object obj, int id = 0);

// Hands a touch to a scroll view: the object that owns it gets one "cancelled", the taker gets
// this event and every later phase. A taker that is null, removed, or does not accept hand-overs
// is ignored.
void handOver(const TouchEvent& event, Object taker);

void setMultitouch(bool on);
bool multitouch();
bool multitouchSupported();

// While blocked (an alert shows), touches reach nothing.
void setBlocked(bool blocked);
bool blocked();

}  // namespace motor::touch
