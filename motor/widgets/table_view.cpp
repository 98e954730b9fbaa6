/*
 * Keeps a table as a list of row records, each with its own group in a scroll view's content, and
 * turns raw touches into row phases. A row's top is not stored but summed from the heights before
 * it, so the list must be up to date before a row is built or moved. A touch starts a timer;
 * whether that timer has fired when the finger lifts decides between release and tap. Listeners
 * and timers reach the table through a weak pointer, while a removal callback on the view's node
 * holds it strongly.
 */
#include "motor/widgets/table_view.h"

#include <algorithm>
#include <optional>

#include "motor/core/containment.h"
#include "motor/detail/node.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "motor/widgets/registry.h"

namespace motor::widgets {

namespace {
constexpr double kPressDelayMs = 110;
}

struct TableRowRecord {
    TableRowOptions options;
    Object group;
    Object background;
    timer::Handle pressTimer;
    bool pressed = false;
    std::optional<int> touchId;
};

struct TableViewState {
    ScrollView scroll;
    double width = 0;
    bool noLines = false;
    std::function<void(const TableRow&)> onRowRender;
    std::function<void(const RowTouchEvent&)> onRowTouch;
    std::vector<std::shared_ptr<TableRowRecord>> rows;

    bool alive() const { return scroll.alive(); }

    // Compares records by address, so two rows with equal options stay distinct. A row that has
    // been deleted gives -1, which describe() turns into an empty TableRow.
    int indexOf(const TableRowRecord* r) const {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].get() == r) return static_cast<int>(i);
        return -1;
    }
    // Sums the heights of the rows before index: with heights 40, 60 and 40, row 2 starts at 100.
    // An index past the end gives the height of the whole stack.
    double topOf(int index) const {
        double y = 0;
        for (int i = 0; i < index && i < static_cast<int>(rows.size()); ++i) y += rows[static_cast<size_t>(i)]->options.height;
        return y;
    }
    TableRow describe(int index) const {
        if (index < 0 || index >= static_cast<int>(rows.size())) return {};
        const auto& r = *rows[static_cast<size_t>(index)];
        return {index, r.group, width, r.options.height, r.options.isCategory, r.options.params};
    }
    Color restingColor(const TableRowRecord& r) const {
        return r.options.isCategory ? r.options.categoryColor : r.options.rowColorDefault;
    }

    // The index is looked up at the time of the call, because deletions shift it. The callback
    // runs from a local copy, so it stays valid for the whole call.
    void notify(RowPhase phase, const TableRowRecord& r, const TouchEvent& e) {
        if (!onRowTouch) return;
        RowTouchEvent ev{phase, describe(indexOf(&r)), e};
        auto fn = onRowTouch;
        protectedCall("touch", [&] { fn(ev); });
    }

    // Clears pressed, so callers that need to know whether the row was pressed must read it first.
    // Cancelling the timer keeps a quick lift from being followed by a late press.
    void endPress(TableRowRecord& r) {
        timer::cancel(r.pressTimer);
        r.touchId.reset();
        r.pressed = false;
        r.background.setFill(restingColor(r));
    }

    void onRowTouchEvent(const std::shared_ptr<TableRowRecord>& r, const TouchEvent& e);
    void build(const std::shared_ptr<TableRowRecord>& r, int index);
    // Weak because a strong pointer to itself would keep the state from ever being freed.
    std::weak_ptr<TableViewState> self;
};

namespace {
detail::Registry<TableViewState>& registry() {
    static detail::Registry<TableViewState> reg;
    return reg;
}
}  // namespace

void TableViewState::onRowTouchEvent(const std::shared_ptr<TableRowRecord>& r, const TouchEvent& e) {
    if (r->options.isCategory) return;
    switch (e.phase) {
        case Phase::Began: {
            r->touchId = e.id;
            std::weak_ptr<TableRowRecord> weakRow = r;
            TouchEvent began = e;
            r->pressTimer = timer::performWithDelay(kPressDelayMs, [weakTable = self, weakRow, began](int) {
                auto table = weakTable.lock();
                auto row = weakRow.lock();
                // In the 110 ms the table or row may have gone, or the touch may have ended and
                // cleared touchId; then there is nothing left to press.
                if (!table || !row || !row->group.alive() || !row->touchId) return;
                row->pressed = true;
                row->background.setFill(row->options.rowColorOver);
                table->notify(RowPhase::Press, *row, began);
            });
            return;
        }
        case Phase::Moved:
            // Once the view takes the touch, the row gets Cancelled, and the case below clears the
            // press.
            if (r->touchId == e.id) scroll.takeFocusIfDragged(e);
            return;
        case Phase::Cancelled: {
            if (r->touchId != e.id) return;
            const bool wasPressed = r->pressed;
            endPress(*r);
            if (wasPressed) notify(RowPhase::Cancelled, *r, e);
            return;
        }
        case Phase::Ended: {
            if (r->touchId != e.id) return;
            const bool wasPressed = r->pressed;
            // The background is anchored at its top-left, so local coordinates run from 0 to the
            // width and height, edges included. In a row 40 high, y = 40 is inside and y = 41 is
            // not. Only a tap depends on this; a pressed row gets its release wherever the finger
            // lifts.
            const Point p = r->background.contentToLocal(e.x, e.y);
            const bool inside = p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= r->options.height;
            // The row is reset before the callback runs, since the callback may delete or reload
            // rows.
            endPress(*r);
            if (wasPressed) notify(RowPhase::Release, *r, e);
            else if (inside) notify(RowPhase::Tap, *r, e);
            return;
        }
    }
}

// The record must already stand at index in rows, as topOf() and describe() read it from there.
// The order sets the layers: background, then what the renderer draws, then the line on top. A
// reload runs this again on the same record and replaces its group and background.
void TableViewState::build(const std::shared_ptr<TableRowRecord>& r, int index) {
    r->group = display::newGroup(scroll.content());
    // Puts the group at the row's own place among the content's children; during a reload the
    // later rows' groups are still there.
    scroll.content().insert(index, r->group);
    r->group.setPosition(0, topOf(index));
    r->background = display::newRect(r->group, 0, 0, width, r->options.height);
    r->background.setAnchor(0, 0);
    r->background.setFill(restingColor(*r));
    // The row's listener holds the row; the table is held for the length of each call, since an
    // app callback may remove the table while it runs.
    r->group.addTouchListener([weakTable = self, r](const TouchEvent& e) {
        if (auto table = weakTable.lock()) table->onRowTouchEvent(r, e);
    });
    if (onRowRender) {
        const TableRow row = describe(index);
        auto fn = onRowRender;
        protectedCall("render", [&] { fn(row); });
    }
    if (!noLines) {
        // Half a unit up keeps the one-unit stroke inside the row: at height 40 it is centred on
        // 39.5 and covers 39 to 40.
        Object line = display::newLine(r->group, 0, r->options.height - 0.5, width, r->options.height - 0.5);
        line.setStroke(r->options.lineColor);
        line.setStrokeWidth(1);
    }
}

TableView TableView::create(const TableViewOptions& o) {
    auto s = std::make_shared<TableViewState>();
    s->self = s;
    s->width = std::max(0.0, o.width);
    s->noLines = o.noLines;
    s->onRowRender = o.onRowRender;
    s->onRowTouch = o.onRowTouch;

    ScrollViewOptions so;
    so.parent = o.parent;
    so.left = o.left;
    so.top = o.top;
    so.width = o.width;
    so.height = o.height;
    so.id = o.id;
    so.listener = o.listener;
    s->scroll = ScrollView::create(so);
    if (!s->scroll.alive()) return TableView(s);
    if (!o.hideBackground) {
        // Behind the content, in the view itself: it stays while the rows scroll.
        Object bg = display::newRect({}, 0, 0, s->width, o.height);
        bg.setAnchor(0, 0);
        bg.setFill(o.backgroundColor);
        // Goes through the node because inserting into the scroll view's handle would put the
        // background in the moving content.
        motor::detail::insertChild(*s->scroll.node(), 0, bg.node());
    }
    // The view's group owns the table's state until it leaves the scene.
    s->scroll.object().node()->onRemoved.push_back([s] {
        for (auto& r : s->rows) timer::cancel(r->pressTimer);
    });
    registry().add(s);
    return TableView(s);
}

// The handle shares the scroll view's display object; a null state gives a null object.
TableView::TableView(std::shared_ptr<TableViewState> state) : Handle(state ? state->scroll : Object(), state) {}

ScrollView TableView::scrollView() const { return state_ ? state_->scroll : ScrollView(); }

void TableView::insertRow(const TableRowOptions& options) {
    if (!alive()) return;
    auto r = std::make_shared<TableRowRecord>();
    r->options = options;
    // A negative height becomes 0, so no row can start above the one before it.
    r->options.height = std::max(0.0, options.height);
    state_->rows.push_back(r);
    state_->build(r, static_cast<int>(state_->rows.size()) - 1);
}

void TableView::deleteRow(int index) {
    if (!alive() || index < 0 || index >= rowCount()) return;
    auto& rows = state_->rows;
    auto r = rows[static_cast<size_t>(index)];
    timer::cancel(r->pressTimer);
    r->group.remove();
    rows.erase(rows.begin() + index);
    // Runs after the erase, so the tops come from the shortened list. With heights 40, 60 and 40,
    // deleting row 1 moves the last row from 100 to 40.
    for (int i = index; i < rowCount(); ++i) rows[static_cast<size_t>(i)]->group.setY(state_->topOf(i));
}

void TableView::deleteAllRows() {
    if (!alive()) return;
    for (auto& r : state_->rows) {
        timer::cancel(r->pressTimer);
        r->group.remove();
    }
    state_->rows.clear();
}

void TableView::reloadData() {
    if (!alive()) return;
    // Saved first because removing groups can shrink the extent, and the position is clamped to
    // it.
    const double position = state_->scroll.contentPosition();
    for (int i = 0; i < rowCount(); ++i) {
        auto r = state_->rows[static_cast<size_t>(i)];
        timer::cancel(r->pressTimer);
        r->pressed = false;
        // With no touch id, later events of a touch begun before the reload match no row.
        r->touchId.reset();
        r->group.remove();
        state_->build(r, i);
    }
    state_->scroll.scrollToPosition(position);
}

int TableView::rowCount() const { return state_ ? static_cast<int>(state_->rows.size()) : 0; }
TableRow TableView::row(int index) const { return state_ ? state_->describe(index) : TableRow{}; }

double TableView::contentPosition() const { return state_ ? state_->scroll.contentPosition() : 0; }
void TableView::scrollToPosition(double y) {
    if (state_) state_->scroll.scrollToPosition(y);
}
void TableView::scrollToIndex(int index) {
    if (!alive() || index < 0 || index >= rowCount()) return;
    // Positions are negative once scrolled down: a row whose top is at 100 needs -100.
    state_->scroll.scrollToPosition(-state_->topOf(index));
}
std::vector<TableView> TableView::all() { return registry().handles<TableView>(); }
TableView TableView::find(const std::string& id) { return registry().newest<TableView>(id); }

}  // namespace motor::widgets
