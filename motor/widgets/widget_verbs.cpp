// The automation verbs of the engine's widgets. A widget is named by its "id"; without one the
// newest live widget of the kind is meant.
#include <cmath>

#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/automation/json_shapes.h"
#include "motor/widgets/automation.h"
#include "motor/widgets/scroll_view.h"

namespace motor::widgets {
namespace {

using motor::automation::Failure;
using motor::automation::Json;
using motor::automation::shapes::rounded;
namespace fields = motor::automation::fields;
namespace drive = widgets::automation;

std::string widgetId(const Json& c) { return fields::text(c, "id", ""); }

// Words the failure for both ways of naming a widget: by kind alone when the id is empty,
// otherwise by the id that was not found.
std::string whichOne(const std::string& kind, const std::string& id) {
    return id.empty() ? "no " + kind + " is on the stage" : "no " + kind + " has the id \"" + id + "\"";
}

// Takes the measurements from the driver's state and the moving flag from the view's handle. The
// failure comes first, so back() is not reached when no view was found. The list runs oldest
// first, so its last entry is the newest view.
Json scrollJson(const std::string& id) {
    const auto s = drive::scrollState(id);
    if (!s) throw Failure(whichOne("scroll view", id));
    const ScrollView view = id.empty() ? ScrollView::all().back() : ScrollView::find(id);
    return Json{{"position", rounded(s->position)},
                {"extent", rounded(s->extent)},
                {"height", rounded(s->height)},
                {"maxScroll", rounded(s->maxScroll)},
                {"moving", view.moving()}};
}

Json scrollVerb(const Json& c) {
    const std::string id = widgetId(c);
    const bool toPosition = c.contains("position");
    // The two tests are equal when both fields are given or neither is, so exactly one must be
    // present.
    if (toPosition == c.contains("dy")) throw Failure("give a \"position\" to jump to or a drag by \"dy\"");
    scrollJson(id);  // refuses a view that is not there before anything moves
    if (toPosition) {
        drive::scrollTo(id, fields::requiredNumber(c, "position"));
    } else {
        const int steps = fields::integer(c, "steps", 5);
        if (steps < 1 || steps > 1000) throw Failure("\"steps\" must be 1 to 1000");
        drive::dragScroll(id, fields::requiredNumber(c, "dy"), steps);
    }
    // Read again after the move, so the reply shows where the view ended up, which can differ from
    // the position asked for because of clamping.
    return Json{{"scroll", scrollJson(id)}};
}

Json scrollStateVerb(const Json& c) { return Json{{"scroll", scrollJson(widgetId(c))}}; }

Json valuesJson(const std::string& id) {
    const auto values = drive::pickerValues(id);
    if (!values) throw Failure(whichOne("picker", id));
    Json list = Json::array();
    for (const auto& v : *values) list.push_back({{"index", v.index}, {"label", v.label}});
    return list;
}

// Picks by row number or by label in one column, column 0 unless told otherwise, and replies with
// the picker's values read afresh.
Json pickVerb(const Json& c) {
    const std::string id = widgetId(c);
    const int column = fields::integer(c, "column", 0);
    const bool byLabel = c.contains("label");
    if (byLabel == c.contains("row")) throw Failure("give the \"row\" (from 0) or the \"label\" to pick");
    // Called only for its failure: a missing picker is reported as such and not as a missing row
    // or label.
    valuesJson(id);
    const bool picked = byLabel ? drive::pickLabel(id, column, fields::requiredText(c, "label"))
                                : drive::pickRow(id, column, fields::integer(c, "row", 0));
    if (!picked) throw Failure(byLabel ? "the column has no such label" : "the column has no such row");
    return Json{{"values", valuesJson(id)}};
}

Json pickerVerb(const Json& c) { return Json{{"values", valuesJson(widgetId(c))}}; }

// Without "tap" this only reads the box.
Json checkBoxVerb(const Json& c) {
    const std::string id = widgetId(c);
    if (!drive::checkBoxState(id)) throw Failure(whichOne("check box", id));
    if (fields::flag(c, "tap", false)) drive::tapCheckBox(id);
    // Read a second time because the tap may have changed it; "on" is null if the box can no
    // longer be found.
    const auto on = drive::checkBoxState(id);
    return Json{{"on", on ? Json(*on) : Json(nullptr)}};
}

}  // namespace

// The handlers above are local to this file, so the verbs can be reached by name only after this
// has run.
void registerWidgetVerbs() {
    motor::automation::registerVerb("scroll", scrollVerb);
    motor::automation::registerVerb("scrollState", scrollStateVerb);
    motor::automation::registerVerb("pick", pickVerb);
    motor::automation::registerVerb("picker", pickerVerb);
    motor::automation::registerVerb("checkBox", checkBoxVerb);
}

}  // namespace motor::widgets
