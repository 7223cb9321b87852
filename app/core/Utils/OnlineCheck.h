/*
 * Answers from the app's online state at the moment of the call, keeping none of its own.
 */
#pragma once

#include "core/Core.h"

namespace TL::World {

class OnlineCheck final : public Component {
public:
    static bool IsOnline() { return App().IsOnline(); }
    static bool CheckIfOnline(bool /*showOfflinePopup*/) { return IsOnline(); }
};

}  // namespace TL::World
