#pragma once
// What the next repaint of the window must cover: the places changed objects were last painted
// and the places they show now, in window pixels. Whatever cannot be bounded repaints it all.
// Internal to the engine.
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <vector>

class QTransform;

namespace motor::detail {
struct Node;

struct Damage {
    bool everything = true;  // the first frame paints the whole window
    QRect area;              // where changed objects were last painted
    // Changed objects whose present place is added when the frame takes the damage, once each
    // however often they changed in between.
    std::vector<std::weak_ptr<Node>> changed;
    std::uint64_t frame = 1;
};

// A change to `node` (through markChanged).
void damageNode(Node& node);
// A change the engine cannot place (markDirty).
void damageEverything();
// The area the next repaint must cover, clipped to the window; empty when nothing shows a change.
// Starts the next frame's tally.
QRect takeDamage();
// The window's own rectangle, in the pixels the damage is counted in.
QRect windowRect();
// Where a leaf object draws (device pixels) when `toDevice` maps its own units: its box, its
// points or its lines of text, widened for outlines, glyph overhang and antialiasing.
QRectF paintedExtent(const Node& node, const QTransform& toDevice);
// What an object draws with no knowable bounds (a widget painting itself, a native view) covers.
QRect everywhere();

}  // namespace motor::detail
