/*
 * Finds the real parent for new drawings by comparing the group with each scroll view's object,
 * and a drag's receiver by climbing from an object through its parents.
 */
#include "Vista/destino.h"

#include "motor/widgets/scroll_view.h"

namespace vista {

motor::Object destino(motor::Object grupo) {
    for (const auto& view : motor::widgets::ScrollView::all())
        if (view.object() == grupo) return view.content();
    return grupo;
}

motor::Object receptorDeArrastre(motor::Object o) {
    for (; o.alive(); o = o.parent())
        if (o.acceptsHandOver()) return o;
    return {};
}

}  // namespace vista
