#pragma once
// The visible edges of the 768 x 1024 content area, in content units. The crop is symmetric, so
// (384, 512) is also the centre of what the screen shows.
namespace limites {
double top();
double left();
double bottom();
double right();
}  // namespace limites
