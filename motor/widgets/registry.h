#pragma once
// Live widgets of one kind, oldest first, so the automation driver can find them by id. Holds no
// widget alive: entries whose widget is gone drop out on the next look.
#include <memory>
#include <string>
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
    // The handles (W made from a state) of the widgets still in the scene, oldest first.
    template <class W>
    std::vector<W> handles() {
        prune();
        std::vector<W> out;
        for (auto& w : items_)
            if (auto s = w.lock()) {
                W handle(s);
                if (handle.alive()) out.push_back(handle);
            }
        return out;
    }
    // The newest live widget with that id, or a null handle.
    template <class W>
    W newest(const std::string& id) {
        auto list = handles<W>();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->id() == id) return *it;
        return W();
    }

private:
    void prune() {
        std::erase_if(items_, [](const std::weak_ptr<State>& w) { return w.expired(); });
    }
    std::vector<std::weak_ptr<State>> items_;
};

}  // namespace motor::widgets::detail
