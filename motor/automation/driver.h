#pragma once
// The automation driver: what a person does to the app (look, touch, press keys, let time pass,
// take a screenshot) as calls for in-process tests and as verbs for the app's automation mode,
// where each line on standard input is one JSON command and each answer one JSON line on
// standard output (docs/automation.md).
//
// Verbs live in one registry, name -> handler. The driver registers its own verbs (dump, find,
// touch, tap, drag, advance, wait, screenshot, key, errors, verbs, quit); every other engine area
// registers its verbs with registerVerb from its own file, and adds fields to the entries of dump
// (a native field's text and focus, say) with addDumpFields.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "motor/core/geometry.h"
#include "motor/scene/object.h"

namespace motor::automation {

using Json = nlohmann::json;

// ---- Registry ---------------------------------------------------------------------------------

// A verb receives the whole command object and returns the fields of its answer; "ok": true is
// added when the handler leaves it out. Throwing Failure answers {"ok":false,"error":what}; any
// other exception is contained the same way, so a verb never ends the session.
using Verb = std::function<Json(const Json& command)>;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Registers or replaces a verb. Allowed at any time, from any engine area.
void registerVerb(const std::string& name, Verb handler);
void unregisterVerb(const std::string& name);
bool hasVerb(const std::string& name);
std::vector<std::string> verbNames();

// Adds fields to every entry of dump (and of find's matches). The entry already holds the common
// fields; the function may add or overwrite any. Returns an id for removeDumpFields.
using DumpFields = std::function<void(const Object& object, Json& entry)>;
int addDumpFields(DumpFields fields);
void removeDumpFields(int id);

// Runs one command {"cmd": name, ...}. Never throws. A "seq" field is echoed in the answer.
Json execute(const Json& command);
// One line in, one line out (without the newline); malformed JSON gets an error answer.
std::string executeLine(std::string_view line);

// ---- Reading the screen -------------------------------------------------------------------------

struct DumpOptions {
    bool includeHidden = false;  // also objects that are hidden or fully transparent
};
// Every object on the stage in painting order (later entries lie on top), each with its depth
// in the tree; see docs/automation.md for the fields.
Json dump(const DumpOptions& options = {});

// How a test names an object: by id, or by its text (exact, or containing the piece).
struct Query {
    std::string id;
    std::string text;
    bool exact = true;
    bool anywhere = false;  // also outside the screen or outside its scroll view's window
};
Query byId(std::string id);
Query byText(std::string text);
Query containing(std::string piece);

struct Found {
    Object object;
    Bounds bounds;  // stage units
    Point center;   // of the part that can be seen (of the whole when none can)
    Bounds seen{};  // the part that can be seen: inside the screen and every clipping group above
};
// Visible matches in painting order; find gives the topmost (the one a finger would meet). The
// centre is that of the part on screen, so a row half cut by its scroll view is still hit.
std::vector<Found> findAll(const Query& query);
std::optional<Found> find(const Query& query);

// ---- Acting ----------------------------------------------------------------------------------

// A tap on the centre of the topmost match; false when nothing matches.
bool tap(const Query& query, int touchId = 0);
// Manual clock: lets ms pass (timers, transitions, frames) and runs pending Qt events. Throws
// Failure on the real clock.
void advance(double ms);
// Runs the event loop for ms of real time (network replies, real timers), whatever the clock.
void wait(double ms);
// PNG of the visible area, as a person would see it.
bool screenshot(const std::string& path);

// ---- Helpers for verbs of other areas -------------------------------------------------------------

// The command's point: "x"/"y", or the centre of the object named by "target" ({"id": ...} or
// {"text": ..., "exact": bool}) or by top-level "id"/"text"/"contains". Throws Failure.
Point pointOf(const Json& command);
// The object a command names (as above); Failure when nothing matches.
Found objectOf(const Json& command);
// The entry dump gives for one object.
Json describe(const Object& object);

}  // namespace motor::automation
