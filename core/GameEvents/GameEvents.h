/*
 * Names the channel, response and listener types for each payload. The three groups line up: a
 * listener for a payload hears its channel and passes the value on to handlers of the matching
 * response type.
 */
#pragma once

#include <string>

#include "core/GameEvents/GameEventBase.h"

namespace Kelvara::Core::GameEvents {

// A class of its own, so that a channel without a payload can be raised with no argument. The
// using declaration keeps the inherited Raise visible, which the new overload would otherwise
// hide.
class GameEvent_Void final : public GameEventBase<VoidEventValue> {
public:
    using GameEventBase::Raise;
    void Raise() { Raise(VoidEventValue{}); }
};
using GameEvent_Bool = GameEventBase<bool>;
using GameEvent_Int = GameEventBase<int>;
using GameEvent_String = GameEventBase<std::string>;
using GameEvent_Vector3 = GameEventBase<Vec3>;
using GameEvent_AssetReference = GameEventBase<AssetReference>;

using ResponseEvent_Void = Event<const VoidEventValue&>;
using ResponseEvent_Bool = Event<const bool&>;
using ResponseEvent_Int = Event<const int&>;
using ResponseEvent_String = Event<const std::string&>;
using ResponseEvent_Vector3 = Event<const Vec3&>;
using ResponseEvent_AssetReference = Event<const AssetReference&>;

using GameEventListener_Void = GameEventListenerBase<VoidEventValue>;
using GameEventListener_Bool = GameEventListenerBase<bool>;
using GameEventListener_Int = GameEventListenerBase<int>;
using GameEventListener_String = GameEventListenerBase<std::string>;
using GameEventListener_Vector3 = GameEventListenerBase<Vec3>;
using GameEventListener_AssetReference = GameEventListenerBase<AssetReference>;

}  // namespace Kelvara::Core::GameEvents

namespace TL {
using namespace Kelvara::Core::GameEvents;
}
