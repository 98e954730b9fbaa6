#include "motor/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/registry.h"

namespace motor::widgets {

void registerWidgetVerbs();

namespace {

const bool verbsRegistered = (registerWidgetVerbs(), true);
// A flick loses this share of its speed every millisecond; below the cut it stops.
constexpr double kFlickFriction = 0.996;
constexpr double kFlickStopSpeed = 0.02;  // units per ms
constexpr double kFlickMaxSpeed = 8;
// Finger samples older than this do not count towards a flick's speed.
constexpr double kFlickWindowMs = 100;
constexpr double kFlickMinSpanMs = 10;
constexpr double kBarWidth = 5;
constexpr double kBarMinHeight = 30;
constexpr double kBarShowsForMs = 600;

struct Sample {
    double t;
    double y;
};
}  // namespace

struct ScrollViewState {
    Object view;
    Object content;
    Object bar;
    double width = 0;
    double height = 0;
    double scrollHeight = 0;
    bool momentum = true;
    bool scrollBar = true;
    TouchListener listener;
    bool locked = false;
    int frameHook = 0;

    std::optional<int> dragId;
    double dragRefY = 0;
    double dragRefPos = 0;
    double dragMax = 0;
    std::deque<Sample> samples;

    bool flicking = false;
    double velocity = 0;  // units per ms, positive moves the content down
    double lastStep = 0;

    bool gliding = false;
    transition::Handle glide;

    double lastMovedAt = -1e18;
    std::uint64_t settledVersion = 0;  // the view's subtree as it was when last settled

    // Told the content position once it has changed, whatever moved it.
    std::function<void(double)> positionListener;
    double reportedPosition = 0;

    bool alive() const { return view.alive(); }

    double extent() const {
        if (scrollHeight > 0) return scrollHeight;
        const Bounds b = motor::detail::groupOwnBounds(*content.node());
        return std::max(b.yMax, height);
    }
    double maxScroll() const { return std::max(0.0, extent() - height); }
    double position() const { return content.y(); }
    void setPosition(double y) {
        // Only real changes: a write marks the scene dirty, and an idle view must not.
        if (y != content.y()) content.setY(y);
        reportPosition();
    }
    // A glide moves the content through its transition, so each frame looks too.
    void reportPosition() {
        if (!positionListener || !alive() || position() == reportedPosition) return;
        reportedPosition = position();
        const auto listener = positionListener;  // the listener may replace itself
        protectedCall("scroll", [&] { listener(reportedPosition); });
    }
    // Brings the content back within the extent after it shrank (not while something moves it).
    void settle() {
        if (!alive() || dragId || gliding || flicking) return;
        const double clamped = std::clamp(position(), -maxScroll(), 0.0);
        setPosition(clamped);
    }

    void stopFlick() {
        flicking = false;
        velocity = 0;
    }
    void stopGlide() {
        if (!gliding) return;
        transition::cancel(glide);
        gliding = false;
    }
    void stopMotion() {
        stopFlick();
        stopGlide();
    }

    void sample(double y) {
        const double t = clock::nowMs();
        samples.push_back({t, y});
        while (samples.size() > 2 && samples.front().t < t - kFlickWindowMs) samples.pop_front();
    }

    void startDrag(int touchId, double refY) {
        stopMotion();
        dragId = touchId;
        dragRefY = refY;
        dragRefPos = position();
        dragMax = maxScroll();
        samples.clear();
    }

    void startFlickFromSamples() {
        const double t = clock::nowMs();
        std::optional<Sample> first;
        for (const auto& s : samples)
            if (s.t >= t - kFlickWindowMs) {
                first = s;
                break;
            }
        if (!first || samples.empty()) return;
        const Sample last = samples.back();
        const double span = last.t - first->t;
        if (span < kFlickMinSpanMs) return;
        const double v = std::clamp((last.y - first->y) / span, -kFlickMaxSpeed, kFlickMaxSpeed);
        if (std::fabs(v) < kFlickStopSpeed) return;
        flicking = true;
        velocity = v;
        lastStep = t;
    }

    // The extent is measured over the whole content, so a drag or a flick measures it once at
    // its start (the content does not change under the finger) rather than every frame.
    void stepFlick(double now) {
        const double dt = now - lastStep;
        lastStep = now;
        if (dt <= 0) return;
        const double lowest = -dragMax;
        double y = position() + velocity * dt;
        velocity *= std::pow(kFlickFriction, dt);
        if (y <= lowest || y >= 0) {
            y = std::clamp(y, lowest, 0.0);
            stopFlick();
        } else if (std::fabs(velocity) < kFlickStopSpeed) {
            stopFlick();
        }
        setPosition(y);
        lastMovedAt = now;
    }

    void updateBar(double now) {
        if (!bar.alive()) return;
        const bool recent = scrollBar && now - lastMovedAt < kBarShowsForMs;
        const double max = !recent ? 0 : dragId || flicking || gliding ? dragMax : maxScroll();
        const bool show = recent && max > 0;
        if (bar.isVisible() != show) bar.setVisible(show);
        if (!show) return;
        const double h = std::max(kBarMinHeight, height * height / (max + height));
        const double y = (height - h) * std::clamp(-position() / max, 0.0, 1.0);
        if (bar.height() != h) bar.setHeight(h);
        if (bar.y() != y) bar.setY(y);
    }

    void onFrame() {
        if (!alive()) return;
        const double now = clock::nowMs();
        if (flicking) stepFlick(now);
        else if (gliding) lastMovedAt = now;
        else if (!dragId && view.node()->version != settledVersion) {
            // Only a change inside the view can change its extent: an animation elsewhere on the
            // screen must not have every scroll view measure its whole content each frame.
            settle();
            settledVersion = view.node()->version;
        }
        reportPosition();
        updateBar(now);
        if (flicking || gliding || bar.isVisible()) motor::detail::keepFrames();  // the bar fades by time
    }

    void onTouch(const TouchEvent& e) {
        switch (e.phase) {
            case Phase::Began:
                startDrag(e.id, e.y);
                sample(e.y);
                break;
            case Phase::Moved:
                // A touch handed over by a child: follow the finger from where the touch began.
                if (!dragId || *dragId != e.id) startDrag(e.id, e.yStart);
                if (!locked) {
                    setPosition(std::clamp(dragRefPos + (e.y - dragRefY), -dragMax, 0.0));
                    lastMovedAt = clock::nowMs();
                }
                sample(e.y);
                break;
            case Phase::Ended:
                if (dragId && *dragId == e.id) {
                    sample(e.y);
                    if (momentum && !locked) startFlickFromSamples();
                    dragId.reset();
                }
                break;
            case Phase::Cancelled:
                if (dragId && *dragId == e.id) dragId.reset();
                break;
        }
        if (listener) protectedCall("touch", [&] { listener(e); });
    }
};

namespace {
detail::Registry<ScrollViewState>& registry() {
    static detail::Registry<ScrollViewState> r;
    return r;
}
}  // namespace

ScrollView ScrollView::create(const ScrollViewOptions& o) {
    auto s = std::make_shared<ScrollViewState>();
    s->width = std::max(0.0, o.width);
    s->height = std::max(0.0, o.height);
    s->scrollHeight = std::max(0.0, o.scrollHeight);
    s->momentum = o.momentum;
    s->scrollBar = o.scrollBar;
    s->listener = o.listener;

    s->view = display::newGroup(o.parent);
    s->view.setPosition(o.left, o.top);
    s->view.setClip(s->width, s->height);
    s->view.setId(o.id);
    s->view.setAcceptsHandOver(true);
    s->content = display::newGroup(s->view);
    s->bar = display::newRoundedRect(s->view, 0, 0, kBarWidth, kBarMinHeight, kBarWidth / 2);
    s->bar.setAnchor(0, 0);
    s->bar.setX(s->width - kBarWidth - 2);
    s->bar.setFill(Color{0.3, 0.3, 0.3, 0.5});
    s->bar.setVisible(false);
    if (!s->view.alive()) return ScrollView(s);  // made into a removed group: inert from the start
    s->view.node()->childrenGoTo = s->content.node();

    // The view's own listener holds the state, so the view works without any handle kept; the
    // link goes when the view leaves the scene and its listeners are dropped.
    s->view.addTouchListener([s](const TouchEvent& e) { s->onTouch(e); });
    std::weak_ptr<ScrollViewState> weak = s;
    s->frameHook = motor::detail::addFrameHook([weak] {
        if (auto st = weak.lock()) st->onFrame();
    });
    // Dropping the listener may free the state before this runs: the hook id travels by value.
    s->view.node()->onRemoved.push_back([weak, hook = s->frameHook] {
        motor::detail::removeFrameHook(hook);
        auto st = weak.lock();
        if (!st) return;
        st->stopFlick();
        st->gliding = false;
        st->dragId.reset();
    });
    registry().add(s);
    return ScrollView(s);
}

ScrollView::ScrollView(std::shared_ptr<ScrollViewState> state) : Handle(state ? state->view : Object(), state) {}

Object ScrollView::content() const { return state_ ? state_->content : Object(); }
double ScrollView::width() const { return state_ ? state_->width : 0; }
double ScrollView::height() const { return state_ ? state_->height : 0; }

void ScrollView::insert(Object child) {
    if (alive()) state_->content.insert(std::move(child));
}
void ScrollView::insert(int index, Object child) {
    if (alive()) state_->content.insert(index, std::move(child));
}

void ScrollView::takeFocus(const TouchEvent& event) const {
    if (alive()) touch::handOver(event, state_->view);
}

bool ScrollView::takeFocusIfDragged(const TouchEvent& event, double threshold) const {
    if (!alive() || event.phase != Phase::Moved || !beyondDragThreshold(event, threshold)) return false;
    takeFocus(event);
    return true;
}

double ScrollView::contentPosition() const {
    if (!state_) return 0;
    state_->settle();
    return state_->position();
}

void ScrollView::scrollToPosition(double y) {
    if (!alive()) return;
    state_->stopMotion();
    state_->setPosition(std::clamp(y, -state_->maxScroll(), 0.0));
}

void ScrollView::scrollToPosition(double y, double timeMs, std::function<void()> onComplete) {
    if (!alive()) return;
    if (timeMs <= 0) {
        scrollToPosition(y);
        if (onComplete) protectedCall("transition", onComplete);
        return;
    }
    auto& s = *state_;
    s.stopMotion();
    s.dragMax = s.maxScroll();
    transition::Params p;
    p.y = std::clamp(y, -s.dragMax, 0.0);
    p.time = timeMs;
    p.easing = transition::Easing::OutQuad;
    std::weak_ptr<ScrollViewState> weak = state_;
    p.onComplete = [weak, done = std::move(onComplete)](Object) {
        if (auto st = weak.lock()) st->gliding = false;
        if (done) protectedCall("transition", done);
    };
    s.glide = transition::to(s.content, p);
    s.gliding = true;
}

void ScrollView::scrollToBottom() {
    if (alive()) scrollToPosition(-state_->maxScroll());
}

double ScrollView::scrollExtent() const { return state_ ? state_->extent() : 0; }
double ScrollView::maxScroll() const { return state_ ? state_->maxScroll() : 0; }

void ScrollView::setScrollHeight(double h) {
    if (!alive()) return;
    state_->scrollHeight = std::max(0.0, h);
    state_->settle();
}

void ScrollView::setPositionListener(std::function<void(double)> listener) {
    if (!alive()) return;
    state_->positionListener = std::move(listener);
    state_->reportedPosition = state_->position();
}

void ScrollView::setLocked(bool on) {
    if (!alive()) return;
    state_->locked = on;
    if (on) state_->stopFlick();
}
bool ScrollView::locked() const { return state_ && state_->locked; }

bool ScrollView::moving() const {
    return alive() && (state_->dragId.has_value() || state_->flicking || state_->gliding);
}

std::vector<ScrollView> ScrollView::all() { return registry().handles<ScrollView>(); }
ScrollView ScrollView::find(const std::string& id) { return registry().newest<ScrollView>(id); }

}  // namespace motor::widgets
