#pragma once
// The visible edges of the 768 x 1024 content area, in content units. The crop is symmetric, so
// (384, 512) is also the centre of what the screen shows.
namespace limites {
double top();
double left();
double bottom();
double right();

// Where the device's shape would leave a control out of reach, the control is brought into reach
// on that shape only; where it is reachable every position stays as drawn.
//
// The top edge that chrome anchored to the content's top (title bars and what sits on them) keeps
// to: the content's top, or the visible top edge when the screen crops the top away.
double arribaDelCromo();
// The least of a touch area that must show for a finger: 44 points, in content units.
double alcanceMinimo();
// The left edge for a control that would start at `izquierda` and is touched by the first
// `parte` units of its width: moved left just enough that they show (and never fewer than the
// least for a finger) inside the right edge.
double izquierdaAlcanzable(double izquierda, double parte);
}  // namespace limites
