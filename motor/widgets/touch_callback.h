#pragma once
// The callback type of the widgets' touch hooks. It takes a lambda with or without a result, or an
// app TouchListener as it is; an empty std::function stays empty, so "no listener" means none.
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "motor/scene/object.h"

namespace motor::widgets {

namespace detail {
template <class T>
struct CanBeEmpty : std::is_pointer<T> {};
template <class R, class... A>
struct CanBeEmpty<std::function<R(A...)>> : std::true_type {};
}  // namespace detail

class TouchCallback {
public:
    TouchCallback() = default;
    TouchCallback(std::nullptr_t) {}
    template <class F>
        requires(std::invocable<F&, const TouchEvent&> && !std::same_as<std::decay_t<F>, TouchCallback>)
    TouchCallback(F f) {
        if constexpr (detail::CanBeEmpty<std::decay_t<F>>::value) {
            if (!f) return;
        }
        fn_ = [f = std::move(f)](const TouchEvent& e) mutable { std::invoke(f, e); };
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(const TouchEvent& e) const {
        if (fn_) fn_(e);
    }

private:
    std::function<void(const TouchEvent&)> fn_;
};

// A touch that travels more than this many units up or down from where it began is a scroll,
// not a press: the control hands it to the scroll view that holds it.
constexpr double kDragThreshold = 10;
bool beyondDragThreshold(const TouchEvent& event, double threshold = kDragThreshold);

}  // namespace motor::widgets
