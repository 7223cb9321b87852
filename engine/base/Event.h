#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

/// A function with an owner. It does nothing once the owner is destroyed, and still runs while the owner is merely
/// disabled, so a lambda may safely capture its owner: `{*this, &Door::Open}` or `{*this, [this] { Open(); }}`.
/// The function takes either all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Referable> Owner, class Function>
    Callback(Owner& owner, Function function) : _owner(owner.Id()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = Adapt(std::bind_front(function, &owner));
        } else {
            _function = Adapt(std::move(function));
        }
    }

    /// True while calling it would do something.
    explicit operator bool() const { return _owner.IsAlive(); }
    bool IsOwnedBy(const Referable& owner) const { return _owner == owner.Id(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;  // The function may overwrite the callback that holds it.
        (*running)(args...);
    }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<Stored> Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return std::make_shared<Stored>(std::move(function));
        } else {
            return std::make_shared<Stored>([function](Args...) mutable { function(); });
        }
    }

    InstanceId _owner;
    std::shared_ptr<Stored> _function;
};

/// A list of callbacks, raised in the order they were bound. Binding and unbinding are safe during a raise: a
/// handler bound meanwhile waits for the next one. A destroyed owner's handlers leave by themselves.
template <class... Args>
class Event {
public:
    template <class Owner, class Function>
    void Bind(Owner& owner, Function function) {
        Bind(Callback<Args...>(owner, std::move(function)));
    }

    void Bind(Callback<Args...> callback) {
        if (_raising == 0) std::erase_if(_handlers, [](const auto& handler) { return !handler; });
        _handlers.push_back(std::move(callback));
    }

    /// Removes every handler of `owner`.
    void Unbind(const Referable& owner) {
        for (auto& handler : _handlers) {
            if (handler.IsOwnedBy(owner)) handler = {};
        }
    }

    void Clear() {
        for (auto& handler : _handlers) handler = {};
    }

    bool HasHandlers() const {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const auto& handler) { return bool(handler); });
    }

    void Raise(Args... args) {
        ++_raising;
        for (std::size_t i = 0, count = _handlers.size(); i < count; ++i) _handlers[i](args...);
        --_raising;
    }

private:
    std::vector<Callback<Args...>> _handlers;
    int _raising = 0;
};

}  // namespace Engine
