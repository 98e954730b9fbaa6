#pragma once
// The engine's single state: scene root, clock, timers, transitions, touch owners. Internal.
#include <QElapsedTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "motor/detail/node.h"
#include "motor/render/damage.h"
#include "motor/stage/profile.h"
#include "motor/time/clock.h"

class QDateTime;
class QTimer;
class QWidget;

namespace motor::detail {

struct TimerEntry {
    int id = 0;
    double deadline = 0;
    double delay = 0;
    int iterations = 1;
    int count = 0;
    long long order = 0;  // creation order breaks deadline ties
    std::function<void(int)> fn;
};

struct TransitionEntry;

struct TouchOwner {
    std::shared_ptr<Node> owner;
    double xStart = 0, yStart = 0;
    bool handedOver = false;
    std::shared_ptr<Node> tapCandidate;  // the object the touch began on, while a tap is possible
};

struct Engine {
    DeviceProfile profile;
    std::shared_ptr<Node> root;
    bool dirty = true;
    Damage damage;  // what the next repaint of the window covers

    // Clock.
    bool manual = false;
    double manualNow = 0;
    QElapsedTimer realTimer;
    DateTime startWall;      // wall time when the engine started
    double nextFrameAt = 0;  // manual clock: the next frame tick

    // Timers.
    std::map<int, TimerEntry> timers;
    int nextTimerId = 1;
    long long timerOrder = 0;
    QTimer* wakeUp = nullptr;  // real clock: fires at the next deadline
    QTimer* frameTimer = nullptr;

    // Transitions.
    std::vector<std::shared_ptr<TransitionEntry>> transitions;
    int nextTransitionId = 1;

    // Touch.
    std::map<int, TouchOwner> touches;
    bool multitouch = false;
    std::optional<int> primaryTouch;
    int nextListenerId = 1;
    int holds = 0;
    bool blocked = false;
    std::vector<std::function<void()>> heldInput;

    // Per-frame work of other engine parts (native views follow their groups).
    struct FrameHook {
        int id;
        std::function<void()> fn;
        bool follows;  // only brings something outside the scene up to date with it (addFrameHook)
    };
    std::vector<FrameHook> frameHooks;
    bool advancing = false;  // inside a manual clock advance (clock::advance)
    int nextHookId = 1;
    bool framesWanted = false;  // a hook has work due by time alone (frameTick)

    QWidget* view = nullptr;  // the stage's widget, made on demand
    bool stopping = false;    // shutdown has begun: removals call no app code
};

Engine& engine();
bool engineStarted();

double now();
// A Qt local date and time as the engine's DateTime.
DateTime toDateTime(const QDateTime& t);
void runDueTimers(double upTo);
void scheduleWakeUp();
// One frame: transitions stepped, frame hooks run, a repaint asked for if anything changed. True
// when the scene changed or a transition runs, so the next frame may differ from this one.
bool frameTick();
// Called by a frame hook whose work falls due by time alone, with nothing on the scene changing
// meanwhile (a scroll bar that fades, a tile asked again after a pause): the next frame is run
// even on a still scene.
void keepFrames();
void stepTransitions(double t);
void dropTransitionsOf(Node& node);

// A hook run at every frame. One that `follows` only brings something outside the scene (a native
// view's place, the overlays' order) up to date with it: within a manual clock advance, whose
// frames nobody sees, it runs once at the end rather than at each of them.
int addFrameHook(std::function<void()> fn, bool follows = false);
// The following hooks, once (the end of a manual clock advance).
void runFollowingHooks();
void removeFrameHook(int id);

}  // namespace motor::detail
