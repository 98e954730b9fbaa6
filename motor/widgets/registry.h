#pragma once
// Live widgets of one kind, oldest first, so the automation driver can find them by id. Holds no
// widget alive: entries whose widget is gone drop out on the next look.
#include <memory>
#include <vector>

namespace motor::widgets::detail {

template <class State>
class Registry {
public:
    void add(const std::shared_ptr<State>& state) {
        prune();
        items_.push_back(state);
    }
    // isAlive(const State&) says whether a widget still stands.
    template <class IsAlive>
    std::vector<std::shared_ptr<State>> live(IsAlive isAlive) {
        prune();
        std::vector<std::shared_ptr<State>> out;
        for (auto& w : items_)
            if (auto s = w.lock(); s && isAlive(*s)) out.push_back(s);
        return out;
    }

private:
    void prune() {
        std::erase_if(items_, [](const std::weak_ptr<State>& w) { return w.expired(); });
    }
    std::vector<std::weak_ptr<State>> items_;
};

}  // namespace motor::widgets::detail
