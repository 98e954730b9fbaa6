#pragma once
// Reading what a screen drew: objects by id and by text anywhere under a group.
#include <string>
#include <vector>

#include "motor/scene/display.h"

namespace obrix_test {

// The first object under `root` (depth first, `root` included) whose id is `id`, or a null Object.
inline motor::Object porId(motor::Object root, const std::string& id) {
    if (!root.alive()) return {};
    if (root.id() == id) return root;
    for (int i = 0; i < root.numChildren(); ++i)
        if (motor::Object o = porId(root.child(i), id); o.alive()) return o;
    return {};
}

// Every live text under `root` whose text is `texto`.
inline std::vector<motor::Object> textos(motor::Object root, const std::string& texto) {
    std::vector<motor::Object> out;
    if (!root.alive()) return out;
    if (root.kind() == motor::Kind::Text && root.text() == texto) out.push_back(root);
    for (int i = 0; i < root.numChildren(); ++i)
        for (const auto& o : textos(root.child(i), texto)) out.push_back(o);
    return out;
}

}  // namespace obrix_test
