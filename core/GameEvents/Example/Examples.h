#pragma once

#include "core/GameEvents/GameEvents.h"

namespace Kelvara::Core::GameEvents::Example {

/// Shows the sending side of a channel. All three channels must be set.
class ExampleDispatcher final : public Component {
public:
    GameEvent_Void* _eventVoid = nullptr;
    GameEvent_Int* _eventInt = nullptr;
    GameEvent_Vector3* _eventVector3 = nullptr;

    void RaiseVoid() const { _eventVoid->Raise(); }
    void RaiseInt(int value) const { _eventInt->Raise(value); }
    void RaiseVector3(Vec3 value) const { _eventVector3->Raise(value); }
};

/// Shows the hearing side: handlers to bind to listeners.
class ExampleListenerResponse final : public Component {
public:
    void RespondToVoid() const { Log::Info("received a VOID event."); }
    void RespondToInt(int value) const { Log::Info("received a INT event. {}", value); }
    void RespondToVector3(Vec3 value) const { Log::Info("received a VECTOR event. {}", ToText(value)); }
};

}  // namespace Kelvara::Core::GameEvents::Example
