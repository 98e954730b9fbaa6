#pragma once
// What lies over every native view: the activity indicator, and the alerts above everything.
// Internal to the engine.
#include <QPointer>
#include <QWidget>

namespace motor::native::detail {

// The widgets, once made (children of the stage view, gone with it).
QPointer<QWidget>& alertLayer();
QPointer<QWidget>& indicatorLayer();

// Restacks the stage view's children so the indicator and then the alerts are on top; cheap when
// they already are. Every native view calls it when made, the overlays every frame they show.
void keepOverlaysOnTop();

// Stage touches are blocked while an alert or the activity indicator shows.
void refreshInputBlock();

}  // namespace motor::native::detail
