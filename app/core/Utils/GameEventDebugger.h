#pragma once

#include <string>

#include "core/Core.h"

namespace TL::World {

/// Bind it to a channel's listener to see in the log when the channel is raised.
class GameEventDebugger final : public Component {
public:
    void GE_Triggered(const std::string& message) { Log::Info("[GameEventDebugger] Event: {}", message); }
};

}  // namespace TL::World
