#pragma once

#include <vector>

#include "core/AudioManager/AudioBus.h"

namespace Kelvara::LipSync {
class LipSyncController;
}

namespace Kelvara::Core::Characters {

using Audio::AudioChannel;
using Audio::AudioConfigAssetReference;

/// What can be asked of any character.
class ICharacter {
public:
    /// Raised when the character is tapped.
    Event<ICharacter&> Event_Click;

    virtual void ForceHide() = 0;
    virtual void PlayIdle() = 0;
    virtual void PlayWave() = 0;
    virtual void PlayPopIn() = 0;
    virtual void PlayCelebration() = 0;
    virtual void SetSpeaking(bool speaking) = 0;

    /// Says a line. The callbacks are those of a request on the audio bus.
    virtual void PlayVO(const AudioConfigAssetReference& config) = 0;
    virtual void PlayVO(const AudioConfigAssetReference& config, float delay, Callback<> completeCallback = {},
                        Callback<AudioChannel&> startCallback = {}) = 0;
    /// Says one of the lines, picked at random.
    virtual void PlayVO(const std::vector<AudioConfigAssetReference>& configs, float delay,
                        Callback<> completeCallback = {}, Callback<AudioChannel&> startCallback = {}) = 0;

    /// Null when the character has none.
    virtual LipSync::LipSyncController* lipSyncController() const = 0;
    virtual Object& hostObject() const = 0;

protected:
    ~ICharacter() = default;
};

}  // namespace Kelvara::Core::Characters
