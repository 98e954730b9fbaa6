// The driver's own verbs. Each reads its fields, acts through the typed driver, and answers with
// what a client needs next (where it touched, what was there, how the clock stands).
#include "motor/automation/builtin_verbs.h"

#include <cmath>
#include <cstdio>

#include "motor/automation/command_fields.h"
#include "motor/automation/json_shapes.h"
#include "motor/automation/quit_request.h"
#include "motor/core/containment.h"
#include "motor/engine.h"
#include "motor/render/screenshot.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "motor/touch/keys.h"
#include "motor/touch/touch.h"

namespace motor::automation::builtin {
namespace {

using shapes::rounded;

// What a touch at the point meets, before it lands (the listener may change the scene).
Json hitAt(const Point& p) {
    // An empty object, meaning the touch would meet nothing, is reported as JSON null.
    const Object o = touch::hitTest(p.x, p.y);
    return o ? describe(o) : Json(nullptr);
}

Phase phaseFrom(const std::string& name) {
    if (name == "began") return Phase::Began;
    if (name == "moved") return Phase::Moved;
    if (name == "ended") return Phase::Ended;
    if (name == "cancelled") return Phase::Cancelled;
    throw Failure("unknown phase \"" + name + "\": began, moved, ended or cancelled");
}

std::string dateText(const DateTime& d) {
    // The text takes 19 characters with a four-digit year, as in 2031-03-05T09:07:00; snprintf
    // cuts off anything beyond the buffer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

Json clockJson() {
    return Json{{"manual", clock::isManual()},
                {"nowMs", rounded(clock::nowMs())},
                {"date", dateText(clock::now())},
                {"pendingTimers", timer::pendingCount()}};
}

Json screenJson() {
    const auto& p = screen::profile();
    return Json{{"profile", p.name},
                {"x", screen::originX()},
                {"y", screen::originY()},
                {"width", screen::visibleWidth()},
                {"height", screen::visibleHeight()},
                {"scale", screen::scale()},
                {"pixelScale", p.pixelScale}};
}

Json dumpVerb(const Json& c) {
    DumpOptions o;
    o.includeHidden = fields::flag(c, "hidden", false);
    return Json{{"screen", screenJson()}, {"objects", dump(o)}};
}

Json findVerb(const Json& c) {
    // objectOf throws when nothing matches, so a failed search is answered with an error and not
    // with a count of 0. The top-level fields describe this one object, and "matches" lists what
    // findAll returns for the same query.
    const Found top = objectOf(c);
    Json matches = Json::array();
    for (const auto& f : findAll(fields::query(c)))
        matches.push_back({{"bounds", shapes::bounds(f.bounds)}, {"center", shapes::point(f.center)}, {"object", describe(f.object)}});
    return Json{{"bounds", shapes::bounds(top.bounds)},
                {"center", shapes::point(top.center)},
                {"object", describe(top.object)},
                {"count", matches.size()},
                {"matches", matches}};
}

Json touchVerb(const Json& c) {
    // Read before the point is resolved, so a wrong phase fails without searching the scene or
    // sending a touch.
    const Phase phase = phaseFrom(fields::requiredText(c, "phase"));
    const Point p = pointOf(c);
    const int id = fields::integer(c, "touchId", 0);
    Json answer{{"x", rounded(p.x)}, {"y", rounded(p.y)}, {"phase", phaseName(phase)}};
    // Only a touch that begins reports what it meets; the other phases leave "hit" out of the
    // answer.
    if (phase == Phase::Began) answer["hit"] = hitAt(p);
    touch::inject(phase, p.x, p.y, id);
    return answer;
}

Json tapVerb(const Json& c) {
    const Point p = pointOf(c);
    const int id = fields::integer(c, "touchId", 0);
    // The hit is taken while the scene is still as the client saw it. Since touch::tap runs the
    // listeners, looking afterwards could describe another object, or one that the tap itself
    // brought up.
    Json answer{{"x", rounded(p.x)}, {"y", rounded(p.y)}, {"hit", hitAt(p)}};
    touch::tap(p.x, p.y, id);
    return answer;
}

Json dragVerb(const Json& c) {
    Point from;
    // The start is either given as a full pair of coordinates or taken from the centre of the
    // named object. A single coordinate chooses the first form, and the other is then required.
    if (c.contains("x0") || c.contains("y0"))
        from = {fields::requiredNumber(c, "x0"), fields::requiredNumber(c, "y0")};
    else
        from = objectOf(c).center;
    Point to;
    // The end is an absolute pair or an offset from the start. From a centre of (100, 200), "dy":
    // -150 ends at (100, 50); with no end field at all the drag finishes where it began.
    if (c.contains("x1") || c.contains("y1"))
        to = {fields::requiredNumber(c, "x1"), fields::requiredNumber(c, "y1")};
    else
        to = {from.x + fields::number(c, "dx", 0), from.y + fields::number(c, "dy", 0)};
    const int steps = fields::integer(c, "steps", 5);
    // Checked before anything is injected, so a refused drag leaves no half-finished touch behind.
    if (steps < 1 || steps > 1000) throw Failure("\"steps\" must lie between 1 and 1000");
    const int id = fields::integer(c, "touchId", 0);
    Json answer{{"from", shapes::point(from)}, {"to", shapes::point(to)}, {"hit", hitAt(from)}};
    touch::drag(from.x, from.y, to.x, to.y, steps, id);
    return answer;
}

Json advanceVerb(const Json& c) {
    // The typed advance throws if the clock is real or the step is out of range, so the reply
    // below always shows the clock after a completed step.
    advance(fields::requiredNumber(c, "ms"));
    return Json{{"clock", clockJson()}};
}

Json waitVerb(const Json& c) {
    wait(fields::requiredNumber(c, "ms"));
    return Json{{"clock", clockJson()}};
}

Json screenshotVerb(const Json& c) {
    const std::string path = fields::requiredText(c, "path");
    // requiredText makes sure the field is there; an empty path gets its own message here, before
    // anything is written.
    if (path.empty()) throw Failure("\"path\" is empty");
    if (!screenshot(path)) throw Failure("could not write " + path);
    const auto& p = screen::profile();
    // The size is worked out from the screen profile, not read back from the file: 390 points at a
    // pixel scale of 3 are reported as 1170.
    return Json{{"path", path},
                {"width", std::lround(p.widthPt * p.pixelScale)},
                {"height", std::lround(p.heightPt * p.pixelScale)}};
}

Json keyVerb(const Json& c) {
    const std::string name = fields::requiredText(c, "name");
    const std::string phase = fields::text(c, "phase", "");
    if (!phase.empty() && phase != "down" && phase != "up") throw Failure("\"phase\" is \"down\" or \"up\"");
    bool consumed = false;
    // Without a phase the key is pressed and released, as a finger does.
    if (phase.empty() || phase == "down") consumed = keys::inject(name, keys::KeyPhase::Down) || consumed;
    if (phase.empty() || phase == "up") consumed = keys::inject(name, keys::KeyPhase::Up) || consumed;
    return Json{{"consumed", consumed}};
}

Json errorsVerb(const Json& c) {
    Json list = Json::array();
    // The list is copied before the optional clearing, so a client that sends "clear" still
    // receives the errors it removes.
    for (const auto& e : containedErrors()) list.push_back({{"origin", e.origin}, {"message", e.message}});
    if (fields::flag(c, "clear", false)) clearContainedErrors();
    return Json{{"errors", list}};
}

Json hitTestVerb(const Json& c) {
    // Works out the point as tap does but injects nothing, so a client can check what lies there
    // without setting it off.
    const Point p = pointOf(c);
    return Json{{"x", rounded(p.x)}, {"y", rounded(p.y)}, {"hit", hitAt(p)}};
}

Json clockVerb(const Json&) { return Json{{"clock", clockJson()}}; }

Json verbsVerb(const Json&) { return Json{{"verbs", verbNames()}}; }

Json quitVerb(const Json& c) {
    // Both calls below get the same exit code, which is 0 when the command gives none.
    const int code = fields::integer(c, "code", 0);
    requestQuit(code);
    motor::quit(code);
    return Json{{"code", code}};
}

}  // namespace

// The strings are the names clients send, so renaming one breaks existing scripts. The caller
// supplies add and so decides where the verbs are kept.
void installBuiltInVerbs(const AddVerb& add) {
    add("dump", dumpVerb);
    add("find", findVerb);
    add("touch", touchVerb);
    add("tap", tapVerb);
    add("drag", dragVerb);
    add("hitTest", hitTestVerb);
    add("advance", advanceVerb);
    add("wait", waitVerb);
    add("clock", clockVerb);
    add("screenshot", screenshotVerb);
    add("key", keyVerb);
    add("errors", errorsVerb);
    add("verbs", verbsVerb);
    add("quit", quitVerb);
}

}  // namespace motor::automation::builtin
