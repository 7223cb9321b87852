#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Object;

/// A piece of behaviour on an `Object`, which owns it. The life-cycle hooks run in the order they are declared.
class Component : public Referable {
public:
    /// Not yet known inside a constructor.
    Object& GetObject() const { return *_hostObject; }
    /// The object's name.
    const std::string& Name() const;

    /// The component's own switch; it runs only while its object is active too.
    bool IsEnabled() const { return _switchedOn; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Calls `method` once, `delay` seconds from now. Disabling the component cancels the calls it has pending; a
    /// call asked for while it is inactive still fires.
    template <class Self>
    void CallAfter(float delay, void (Self::*method)()) {
        ScheduleCall(KeyOf(method), delay, Callback<>(static_cast<Self&>(*this), method));
    }
    /// The same for a lambda, under a name by which it can be cancelled.
    template <class Function>
    void CallAfter(float delay, std::string_view name, Function function) {
        ScheduleCall(std::string(name), delay, Callback<>(*this, std::move(function)));
    }

    template <class Self>
    void CancelCalls(void (Self::*method)()) {
        CancelCalls(KeyOf(method));
    }
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// Runs `routine` up to its first wait at once. Disabling the component stops its routines. A routine that is
    /// stopped from inside runs on to its next wait and ends there.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, even if this component is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every update, tween and animator.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class SceneTree;

    template <class Method>
    static std::string KeyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    void ScheduleCall(std::string key, float delay, Callback<> call);
    void RefreshLifeCycle();
    void EndLifeCycle();

    Object* _hostObject = nullptr;
    bool _switchedOn = true;
    bool _wasCreated = false;
    bool _wasStarted = false;
    bool _running = false;
    bool _ended = false;
    bool _listed = false;
};

}  // namespace Engine
