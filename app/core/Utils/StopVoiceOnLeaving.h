#pragma once

#include "core/AudioManager/AudioBus.h"

namespace TL::World {

/// Ends whatever is being said when its scene goes. A line that followed the child out would talk over the next scene,
/// or refuse its first words.
class StopVoiceOnLeaving final : public Component {
protected:
    void OnDisable() override { App().Shared<AudioBus>().DispatchStopAll(AudioGroup::VO); }
};

}  // namespace TL::World
