#pragma once

#include <algorithm>
#include <vector>

#include "core/Core.h"

namespace Kelvara::Core::GameEvents {

/// The payload of a channel that carries nothing.
struct VoidEventValue {};

template <class... T>
class IGameEventListener {
public:
    virtual void OnEventRaised(const T&... items) = 0;

protected:
    ~IGameEventListener() = default;
};

/// A channel: a shared asset through which objects that do not know each other talk.
template <class... T>
class GameEventBase : public DataAsset {
public:
    using Listener = IGameEventListener<T...>;

    /// Calls the listeners, from the last registered to the first. One that registers meanwhile is not called, and
    /// neither is one that has left before its turn.
    void Raise(const T&... items) {
        ++_raising;
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            if (_listeners[i]) _listeners[i]->OnEventRaised(items...);
        }
        if (--_raising == 0) std::erase(_listeners, nullptr);
    }

    void RegisterListener(Listener& listener) {
        if (std::ranges::find(_listeners, &listener) == _listeners.end()) _listeners.push_back(&listener);
    }

    void UnregisterListener(Listener& listener) {
        // The gap keeps the others in place for a raise that is under way.
        std::ranges::replace(_listeners, &listener, static_cast<Listener*>(nullptr));
        if (_raising == 0) std::erase(_listeners, nullptr);
    }

private:
    std::vector<Listener*> _listeners;
    int _raising = 0;
};

/// Hears a channel while it is enabled, and passes each payload to the handlers bound to `_response`.
template <class T, class E = GameEventBase<T>, class UER = Event<const T&>>
class GameEventListenerBase final : public Component, public IGameEventListener<T> {
public:
    explicit GameEventListenerBase(E* gameEvent = nullptr) : _gameEvent(gameEvent) {}

    Ref<E> _gameEvent;
    UER _response;

    E* GameEvent() const { return _gameEvent.Get(); }
    /// Takes effect at the next enabling.
    void SetGameEvent(E* gameEvent) { _gameEvent = gameEvent; }

    void OnEventRaised(const T& item) override { _response.Raise(item); }

protected:
    void OnEnable() override {
        _registeredWith = _gameEvent;
        if (_registeredWith) _registeredWith->RegisterListener(*this);
    }
    void OnDisable() override {
        if (_registeredWith) _registeredWith->UnregisterListener(*this);
    }

private:
    Ref<E> _registeredWith;
};

/// Puts a listener for `channel` on `object`, which calls `handler` of `owner` while that object is active.
template <class T, class Owner, class Handler>
void Listen(Object& object, GameEventBase<T>& channel, Owner& owner, Handler handler) {
    object.Add<GameEventListenerBase<T>>(&channel)._response.Bind(owner, std::move(handler));
}

/// The same, on the owner's own object.
template <class T, std::derived_from<Component> Owner, class Handler>
void Listen(GameEventBase<T>& channel, Owner& owner, Handler handler) {
    Listen(owner.GetObject(), channel, owner, std::move(handler));
}

}  // namespace Kelvara::Core::GameEvents
