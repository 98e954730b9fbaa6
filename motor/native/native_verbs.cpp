// The automation verbs of the native controls (text inputs, alerts, web views, the activity
// indicator), and what dump tells of the native views.
//
// A command names a text input by a point ("x", "y"), by "id", or by the text the input shows
// ("text", or "contains" for a piece), directly or inside "target"; without a name it means the
// input holding the keyboard focus. `type` carries the text to type in its own "text", so it names
// an input by text only inside "target". A name by text that no input shows falls back to the
// input lying under the display text that shows it (a label drawn over an empty field). Secure
// entries show dots, and so do their entries here: a secret typed in a test never reaches a log.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/automation/json_shapes.h"
#include "motor/native/activity_indicator.h"
#include "motor/native/alert.h"
#include "motor/native/detail/input_state.h"
#include "motor/native/detail/web_state.h"
#include "motor/native/input_driver.h"
#include "motor/native/text_input.h"
#include "motor/native/web_view.h"

namespace motor::native {
namespace {

using automation::Failure;
using automation::Json;
namespace fields = automation::fields;

constexpr int kLongestErase = 100000;

// Characters, not bytes: what the worker sees and what the keyboard counts.
int characterCount(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string dots(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "\u2022";
    return out;
}

std::string placeholderOf(const detail::InputState& s) {
    if (const auto* line = qobject_cast<const QLineEdit*>(s.widget.data())) return line->placeholderText().toStdString();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(s.widget.data())) return box->placeholderText().toStdString();
    return {};
}

std::shared_ptr<detail::InputState> inputStateOf(const Object& object) {
    if (!object.node()) return nullptr;
    for (const auto& weak : detail::inputRegistry())
        if (auto s = weak.lock(); s && s->node.lock() == object.node()) return s;
    return nullptr;
}

std::shared_ptr<detail::WebState> webStateOf(const Object& object) {
    if (!object.node()) return nullptr;
    for (const auto& weak : detail::webViewRegistry())
        if (auto s = weak.lock(); s && s->node.lock() == object.node()) return s;
    return nullptr;
}

// The fields an input's entry carries, in dump and in the answers of the verbs below.
void addInputFields(const TextInput& input, const detail::InputState& s, Json& entry) {
    const bool secure = driver::isSecure(input);
    const std::string text = input.text();
    entry["view"] = input.isBox() ? "textBox" : "textField";
    entry["text"] = secure ? dots(characterCount(text)) : text;
    entry["length"] = characterCount(text);
    entry["inputType"] = input.inputType();
    entry["secure"] = secure;
    entry["focused"] = input.hasFocus();
    if (input.isBox()) entry["editable"] = TextBox(input).isEditable();
    if (const std::string p = placeholderOf(s); !p.empty()) entry["placeholder"] = p;
}

Json fieldJson(const TextInput& input) {
    if (!input.alive() || !input.state()) return nullptr;
    Json entry{{"id", input.id()}, {"bounds", automation::shapes::bounds(input.contentBounds())}};
    addInputFields(input, *input.state(), entry);
    return entry;
}

void addNativeViewFields(const Object& object, Json& entry) {
    if (object.kind() != Kind::Native) return;
    if (auto s = inputStateOf(object)) {
        addInputFields(detail::handleFor(s), *s, entry);
    } else if (auto w = webStateOf(object)) {
        entry["view"] = "webView";
        entry["url"] = w->url;
    }
}

bool onScreen(const Object& object) { return automation::describe(object).value("onScreen", false); }

bool contains(const Bounds& b, const Point& p) { return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax; }

bool showsText(const TextInput& input, const std::string& text, bool exact) {
    if (driver::isSecure(input)) return false;  // matching would tell what was typed
    const std::string shown = input.text();
    return exact ? shown == text : shown.find(text) != std::string::npos;
}

// The topmost input at a point; native views made later lie above the earlier ones.
TextInput inputAt(const std::vector<TextInput>& candidates, const Point& p) {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (contains(it->contentBounds(), p)) return *it;
    return {};
}

// The inputs a command may name: those on screen, or every one with "anywhere".
std::vector<TextInput> candidateInputs(bool anywhere) {
    std::vector<TextInput> candidates;
    for (const auto& input : driver::inputs())
        if (anywhere || onScreen(input)) candidates.push_back(input);
    return candidates;
}

// The input a command names, or the null input when it names none. Failure when it names one
// that is not there.
TextInput namedInput(const Json& c, bool textIsContent) {
    const bool inTarget = c.contains("target");
    const Json& spec = inTarget ? c.at("target") : c;
    if (!spec.is_object()) throw Failure("\"target\" must be an object");
    const bool anywhere = fields::flag(spec, "anywhere", false);
    std::vector<TextInput> candidates = candidateInputs(anywhere);

    if (spec.contains("x") || spec.contains("y")) {
        const Point p{fields::requiredNumber(spec, "x"), fields::requiredNumber(spec, "y")};
        if (TextInput found = inputAt(candidates, p)) return found;
        throw Failure("no text input at that point");
    }
    const std::string id = fields::text(spec, "id", "");
    const bool textNames = inTarget || !textIsContent;
    const std::string exact = textNames ? fields::text(spec, "text", "") : std::string();
    const std::string piece = fields::text(spec, "contains", "");
    if (!exact.empty() && !piece.empty()) throw Failure("give \"text\" or \"contains\", not both");
    const std::string shown = exact.empty() ? piece : exact;
    if (id.empty() && shown.empty()) {
        if (inTarget) throw Failure("name the input with \"id\", \"text\", \"contains\" or \"x\" and \"y\"");
        return {};
    }
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if ((id.empty() || it->id() == id) && (shown.empty() || showsText(*it, shown, !exact.empty()))) return *it;
    if (!id.empty() && shown.empty()) {
        // An id no input has names the input under the drawn object that has it (a field drawn
        // over its input). Typing into one not shown yet starts as a person would: a tap on the
        // drawn field opens it.
        automation::Query drawn = automation::byId(id);
        drawn.anywhere = anywhere;
        if (const auto found = automation::find(drawn)) {
            if (TextInput under = inputAt(candidates, found->center)) return under;
            // A first tap may only end the editing of another field: a person taps again.
            for (int tap = 0; textIsContent && tap < 2 && automation::tap(drawn); ++tap)
                if (TextInput under = inputAt(candidateInputs(anywhere), found->center)) return under;
        }
    }
    if (!shown.empty()) {
        automation::Query label = exact.empty() ? automation::containing(shown) : automation::byText(shown);
        label.id = id;
        label.anywhere = anywhere;
        if (const auto found = automation::find(label))
            if (TextInput under = inputAt(candidates, found->center)) return under;
    }
    throw Failure("no text input matches " + spec.dump());
}

// The named input, else the focused one.
TextInput inputFor(const Json& c, bool textIsContent = false) {
    if (TextInput named = namedInput(c, textIsContent)) return named;
    if (TextInput focused = keyboardFocus()) return focused;
    throw Failure("no text input has the focus: name one");
}

Json typeVerb(const Json& c) {
    const std::string text = fields::requiredText(c, "text");
    const TextInput input = inputFor(c, true);
    const int typed = driver::type(input, text);
    return Json{{"typed", typed}, {"field", fieldJson(input)}};
}

Json eraseVerb(const Json& c) {
    const int count = fields::integer(c, "count", 1);
    if (count < 1 || count > kLongestErase) throw Failure("\"count\" must be 1 to 100000");
    const TextInput input = inputFor(c);
    const int erased = driver::erase(input, count);
    return Json{{"erased", erased}, {"field", fieldJson(input)}};
}

Json clearTextVerb(const Json& c) {
    const TextInput input = inputFor(c);
    driver::clear(input);
    return Json{{"field", fieldJson(input)}};
}

Json submitVerb(const Json& c) {
    const TextInput input = inputFor(c);
    if (input.isBox()) throw Failure("a text box takes no submit: its return key starts a new line");
    driver::submit(input);
    return Json{{"field", fieldJson(input)}};
}

Json cancelVerb(const Json& c) {
    const TextInput input = inputFor(c);
    if (!input.hasFocus()) throw Failure("the input is not being edited");
    driver::cancel(input);
    return Json{{"field", fieldJson(input)}};
}

Json focusVerb(const Json& c) {
    const TextInput input = namedInput(c, false);
    if (!input) throw Failure("name the input to focus");
    driver::focus(input);
    return Json{{"field", fieldJson(input)}};
}

Json clearFocusVerb(const Json&) {
    const TextInput had = keyboardFocus();
    driver::clearFocus();
    return Json{{"field", fieldJson(had)}};
}

Json fieldVerb(const Json& c) { return Json{{"field", fieldJson(inputFor(c))}}; }

Json alertJson(const AlertInfo& a, bool front) {
    return Json{{"id", a.id}, {"title", a.title}, {"message", a.message}, {"buttons", a.buttons}, {"front", front}};
}

Json alertsVerb(const Json&) {
    Json list = Json::array();
    for (const auto& a : pendingAlerts()) list.push_back(alertJson(a, list.empty()));
    return Json{{"alerts", list}};
}

Json pressAlertVerb(const Json& c) {
    const bool byLabel = c.contains("label");
    if (byLabel == c.contains("index")) throw Failure("give the button's \"label\" or its \"index\" (from 1)");
    const auto pending = pendingAlerts();
    if (pending.empty()) throw Failure("no alert is showing");
    const AlertInfo front = pending.front();
    int index = 0;
    if (byLabel) {
        const std::string label = fields::requiredText(c, "label");
        const auto it = std::find(front.buttons.begin(), front.buttons.end(), label);
        if (it == front.buttons.end()) throw Failure("the alert has no button \"" + label + "\"");
        index = static_cast<int>(it - front.buttons.begin()) + 1;
    } else {
        index = fields::integer(c, "index", 0);
        if (index < 1 || index > static_cast<int>(front.buttons.size()))
            throw Failure("the alert has buttons 1 to " + std::to_string(front.buttons.size()));
    }
    if (!pressAlertButton(index)) throw Failure("the alert went before the press");
    return Json{{"pressed", {{"title", front.title}, {"label", front.buttons[static_cast<size_t>(index - 1)]}, {"index", index}}},
                {"pending", pendingAlerts().size()}};
}

Json webViewVerb(const Json& c) {
    const bool clear = fields::flag(c, "clear", false);
    const auto actions = recordedWebActions();
    Json requested = Json::array();
    for (const auto& a : actions)
        if (a.starts_with("request ")) requested.push_back(a.substr(8));
    Json views = Json::array();
    for (const auto& weak : detail::webViewRegistry())
        if (auto s = weak.lock(); s && !s->closed) {
            const Object view(s->node.lock());
            if (view.alive()) views.push_back({{"id", view.id()}, {"url", s->url}, {"onScreen", onScreen(view)}});
        }
    Json answer{{"url", requested.empty() ? Json(nullptr) : requested.back()},
                {"requested", requested},
                {"actions", actions},
                {"views", views},
                {"backend", webBackend() == WebBackend::Recording ? "recording" : "browser"}};
    if (clear) clearRecordedWebActions();
    return answer;
}

Json activityIndicatorVerb(const Json&) { return Json{{"visible", activityIndicatorVisible()}}; }

}  // namespace

void registerNativeVerbs() {
    automation::registerVerb("type", typeVerb);
    automation::registerVerb("erase", eraseVerb);
    automation::registerVerb("clearText", clearTextVerb);
    automation::registerVerb("submit", submitVerb);
    automation::registerVerb("cancel", cancelVerb);
    automation::registerVerb("focus", focusVerb);
    automation::registerVerb("clearFocus", clearFocusVerb);
    automation::registerVerb("field", fieldVerb);
    automation::registerVerb("alerts", alertsVerb);
    automation::registerVerb("pressAlert", pressAlertVerb);
    automation::registerVerb("webView", webViewVerb);
    automation::registerVerb("activityIndicator", activityIndicatorVerb);
    automation::addDumpFields(addNativeViewFields);
}

}  // namespace motor::native
