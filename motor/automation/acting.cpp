// Acting on the app as a person would: touching what is on screen, letting time pass, looking.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/engine.h"
#include "motor/render/screenshot.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"

namespace motor::automation {
namespace {

// A manual-clock step walks every frame tick (60 a second); an hour is already 216,000 of them.
constexpr double kLongestAdvanceMs = 3600.0 * 1000;
constexpr double kLongestWaitMs = 60.0 * 1000;

}  // namespace

// Touches the centre of the object that find returns; false means nothing matched and no touch was
// sent.
bool tap(const Query& query, int touchId) {
    const auto found = find(query);
    if (!found) return false;
    touch::tap(found->center.x, found->center.y, touchId);
    return true;
}

void advance(double ms) {
    if (!clock::isManual()) throw Failure("the clock is real: use \"wait\"");
    if (ms < 0) throw Failure("time does not run backwards");
    if (ms > kLongestAdvanceMs) throw Failure("advance at most 3600000 ms at a time");
    // Events already queued are handled at the old time, before the clock moves; the second call
    // handles what the step itself gave rise to.
    processEvents();
    clock::advance(ms);
    processEvents();
}

void wait(double ms) {
    if (ms < 0) throw Failure("a wait cannot be negative");
    if (ms > kLongestWaitMs) throw Failure("wait at most 60000 ms at a time");
    // A QEventLoop needs an application object, so without one this returns at once and no time
    // passes.
    if (!QCoreApplication::instance()) return;
    QEventLoop loop;
    // The nested loop keeps the app running while it waits. The cast drops fractions of a
    // millisecond.
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
    processEvents();
}

bool screenshot(const std::string& path) { return render::saveScreenshot(path); }

namespace fields {
Query query(const Json& command) {
    const Json* spec = &command;
    if (command.is_object() && command.contains("target")) {
        spec = &command["target"];
        if (!spec->is_object()) throw Failure("\"target\" must be an object with \"id\", \"text\" or \"contains\"");
    }
    // Checks only that a field is present; one that is there but empty is caught at the end.
    if (!spec->is_object() || !(spec->contains("id") || spec->contains("text") || spec->contains("contains")))
        throw Failure("name an object with \"id\", \"text\" or \"contains\"");
    Query q;
    q.id = text(*spec, "id", "");
    const std::string exact = text(*spec, "text", "");
    const std::string piece = text(*spec, "contains", "");
    if (!exact.empty() && !piece.empty()) throw Failure("give \"text\" or \"contains\", not both");
    q.text = exact.empty() ? piece : exact;
    // "contains" switches exact off whatever the "exact" field says. {"text": "Pagar"} gives exact
    // true, {"contains": "Pag"} gives false.
    q.exact = piece.empty() && flag(*spec, "exact", true);
    q.anywhere = flag(*spec, "anywhere", false);
    if (q.id.empty() && q.text.empty()) throw Failure("the object's id or text is empty");
    return q;
}
}  // namespace fields

Found objectOf(const Json& command) {
    const Query q = fields::query(command);
    const auto found = find(q);
    if (!found) {
        // Quotes just the part that was searched for, without the command's other fields.
        const Json& spec = command.contains("target") ? command["target"] : command;
        throw Failure("no object on screen matches " + spec.dump());
    }
    return *found;
}

Point pointOf(const Json& command) {
    // One coordinate is enough to choose this branch, and then both are required: a lone x is an
    // error, not a reason to look for an object.
    if (command.is_object() && (command.contains("x") || command.contains("y"))) {
        return {fields::requiredNumber(command, "x"), fields::requiredNumber(command, "y")};
    }
    return objectOf(command).center;
}

}  // namespace motor::automation
