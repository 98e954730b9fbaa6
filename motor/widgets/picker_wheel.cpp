/*
 * Turns touches and frame ticks into a fractional row position for each column, which the painter
 * reads. A drag moves the position directly; its release, like selectRow(), goes through settle(),
 * which sets the selected row at once and, when animated, leaves onFrame() to slide the position
 * after it. Values read during a slide are thus already the target's. The group's touch listener
 * keeps the shared state alive without a handle; the paint and frame callbacks hold it weakly, and
 * removal ends any motion.
 */
#include "motor/widgets/picker_wheel.h"

#include <algorithm>
#include <cmath>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/widgets/picker_state.h"
#include "motor/widgets/registry.h"

namespace motor::widgets {

namespace {
constexpr double kSettleMs = 150;
// A touch that travels less than this is a tap on a row, not a turn of the wheel.
constexpr double kTapTravel = 8;
// How far a column may be pulled past its first or last row while the finger holds it.
constexpr double kOverpullRows = 0.4;

detail::Registry<PickerState>& registry() {
    static detail::Registry<PickerState> r;
    return r;
}

// Gives -1, meaning no row, for a column without labels; otherwise row 7 of 3 labels becomes 2.
int clampRow(const PickerColumnState& c, int row) {
    if (c.labels.empty()) return -1;
    return std::clamp(row, 0, static_cast<int>(c.labels.size()) - 1);
}

// Halves round away from zero, so 2.5 gives row 3; a pull of 0.4 past either end rounds back to
// the end row.
int nearestRow(const PickerColumnState& c) { return clampRow(c, static_cast<int>(std::lround(c.position))); }

double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

int PickerState::columnAt(double localX) const {
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const auto& c = columns[static_cast<size_t>(i)];
        if (localX >= c.x && localX < c.x + c.width) return i;
    }
    return -1;
}

void PickerState::settle(int column, int row, bool animate, bool notify) {
    auto& c = columns[static_cast<size_t>(column)];
    row = clampRow(c, row);
    if (row < 0) return;
    const bool changed = row != c.selected;
    c.selected = row;
    if (animate && c.position != row) {
        c.settling = true;
        c.settleFrom = c.position;
        c.settleStart = clock::nowMs();
    } else {
        c.settling = false;
        c.position = row;
    }
    motor::detail::markDirty();
    if (changed && notify && onValueSelected) {
        // A copy is called, so the function outlives whatever the callback does to the state;
        // nothing below touches the state again.
        auto fn = onValueSelected;
        protectedCall("picker", [&] { fn(column, row); });
    }
}

void PickerState::onTouch(const TouchEvent& e) {
    const Point local = group.contentToLocal(e.x, e.y);
    switch (e.phase) {
        case Phase::Began: {
            const int col = columnAt(local.x);
            if (col < 0 || columns[static_cast<size_t>(col)].labels.empty()) return;
            auto& c = columns[static_cast<size_t>(col)];
            // Catches a sliding column where it is; otherwise onFrame() would go on moving it
            // under the finger.
            c.settling = false;
            drag = Drag{col, e.id, e.y, c.position, 0};
            return;
        }
        case Phase::Moved: {
            if (!drag || drag->touchId != e.id) return;
            auto& c = columns[static_cast<size_t>(drag->column)];
            // Keeps the farthest distance, so a finger that goes 20 out and comes back is still a
            // drag, not a tap.
            drag->travel = std::max(drag->travel, std::fabs(e.y - drag->startY));
            const double last = static_cast<double>(c.labels.size()) - 1;
            // Measured from the start of the drag: from row 3 with rows 40 high, 60 down gives 3 -
            // 1.5 = 1.5. Began refuses empty columns, whose limits here would be -0.4 and -0.6,
            // out of order for clamp.
            c.position = std::clamp(drag->startPosition - (e.y - drag->startY) / rowHeight, -kOverpullRows,
                                    last + kOverpullRows);
            motor::detail::markDirty();
            return;
        }
        case Phase::Ended:
        case Phase::Cancelled: {
            if (!drag || drag->touchId != e.id) return;
            // The drag is cleared before settle(), so a callback run from there no longer finds a
            // finger on the wheel.
            const Drag d = *drag;
            drag.reset();
            const auto& c = columns[static_cast<size_t>(d.column)];
            int row = nearestRow(c);
            // A tap adds its distance from the band: at height 222 the middle is 111, so a tap at
            // 191 with rows 40 high is 2 rows further on. A cancelled touch skips this and settles
            // on the nearest row.
            if (e.phase == Phase::Ended && d.travel < kTapTravel)
                row = clampRow(c, static_cast<int>(std::lround(c.position + (local.y - height / 2) / rowHeight)));
            settle(d.column, row, true, true);
            return;
        }
    }
}

void PickerState::onFrame() {
    if (!alive()) return;
    const double now = clock::nowMs();
    for (auto& c : columns) {
        if (!c.settling) continue;
        const double t = std::min(1.0, (now - c.settleStart) / kSettleMs);
        // From row 2 to row 4, half the time gives easeOut(0.5) = 0.75 and so position 3.5.
        c.position = c.settleFrom + (c.selected - c.settleFrom) * easeOut(t);
        if (t >= 1) {
            // Lands on the exact row, because settle() compares position with row to tell whether
            // a slide is needed.
            c.position = c.selected;
            c.settling = false;
        }
        motor::detail::markDirty();
    }
}

Picker Picker::create(const PickerOptions& o) {
    auto s = std::make_shared<PickerState>();
    s->width = o.width > 0 ? o.width : screen::visibleWidth();
    s->height = std::max(0.0, o.height);
    s->rowHeight = o.rowHeight > 0 ? o.rowHeight : 40;
    s->fontSize = o.fontSize > 0 ? o.fontSize : 22;
    s->font = o.font;
    s->fontColor = o.fontColor;
    s->fontColorSelected = o.fontColorSelected;
    s->columnColor = o.columnColor;
    s->onValueSelected = o.onValueSelected;

    // Columns without a width share what the others leave.
    double fixed = 0;
    int flexible = 0;
    for (const auto& c : o.columns) {
        if (c.width > 0) fixed += c.width;
        else ++flexible;
    }
    // At 320 wide with one column of 120, two others get 100 each; fixed widths beyond the total
    // leave them 0.
    const double share = flexible > 0 ? std::max(0.0, s->width - fixed) / flexible : 0;
    double x = 0;
    for (const auto& c : o.columns) {
        PickerColumnState col;
        col.labels = c.labels;
        col.align = c.align;
        col.x = x;
        col.width = c.width > 0 ? c.width : share;
        col.selected = clampRow(col, c.startIndex);
        col.position = std::max(0, col.selected);
        x += col.width;
        s->columns.push_back(std::move(col));
    }

    s->group = display::newGroup(o.parent);
    s->group.setPosition(o.left, o.bottom ? *o.bottom - s->height : o.top);
    s->group.setId(o.id);
    s->hitBox = display::newRect(s->group, 0, 0, s->width, s->height);
    s->hitBox.setAnchor(0, 0);
    s->hitBox.setFill(Color{0, 0, 0, 0});
    if (!s->group.alive()) return Picker(s);

    std::weak_ptr<PickerState> weak = s;
    s->group.node()->customPaint = [weak](QPainter& p) {
        if (auto st = weak.lock()) paintPicker(p, *st);
    };
    s->group.addTouchListener([s](const TouchEvent& e) {
        s->onTouch(e);
    });
    s->frameHook = motor::detail::addFrameHook([weak] {
        if (auto st = weak.lock()) st->onFrame();
    });
    // No frame will finish a slide once the hook is gone, so the columns jump to their selected
    // rows. The hook id is captured by value because the state may already be freed.
    s->group.node()->onRemoved.push_back([weak, hook = s->frameHook] {
        motor::detail::removeFrameHook(hook);
        if (auto st = weak.lock()) {
            st->drag.reset();
            for (auto& c : st->columns) {
                c.settling = false;
                c.position = std::max(0, c.selected);
            }
        }
    });
    registry().add(s);
    return Picker(s);
}

Picker::Picker(std::shared_ptr<PickerState> state) : Handle(state ? state->group : Object(), state) {}

int Picker::columnCount() const { return state_ ? static_cast<int>(state_->columns.size()) : 0; }

int Picker::rowCount(int column) const {
    if (column < 0 || column >= columnCount()) return 0;
    return static_cast<int>(state_->columns[static_cast<size_t>(column)].labels.size());
}

PickerValue Picker::value(int column) const {
    if (column < 0 || column >= columnCount()) return {};
    const auto& c = state_->columns[static_cast<size_t>(column)];
    if (c.selected < 0) return {};
    return {c.selected, c.labels[static_cast<size_t>(c.selected)]};
}

std::vector<PickerValue> Picker::values() const {
    std::vector<PickerValue> out;
    for (int i = 0; i < columnCount(); ++i) out.push_back(value(i));
    return out;
}

bool Picker::selectRow(int column, int row, bool animate) {
    // rowCount() is 0 for a column that does not exist, so the row test rejects that too.
    if (!alive() || row < 0 || row >= rowCount(column)) return false;
    state_->settle(column, row, animate, false);
    return true;
}

bool Picker::selectLabel(int column, const std::string& label, bool animate) {
    if (!alive() || column < 0 || column >= columnCount()) return false;
    const auto& labels = state_->columns[static_cast<size_t>(column)].labels;
    // With duplicate labels the first one wins.
    const auto it = std::find(labels.begin(), labels.end(), label);
    if (it == labels.end()) return false;
    return selectRow(column, static_cast<int>(it - labels.begin()), animate);
}

bool Picker::moving() const {
    if (!alive()) return false;
    if (state_->drag) return true;
    return std::any_of(state_->columns.begin(), state_->columns.end(), [](const auto& c) { return c.settling; });
}

std::vector<Picker> Picker::all() { return registry().handles<Picker>(); }
Picker Picker::find(const std::string& id) { return registry().newest<Picker>(id); }

}  // namespace motor::widgets
