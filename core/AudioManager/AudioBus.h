#pragma once

#include "core/AudioManager/AudioAssetRefernces.h"
#include "core/AudioManager/AudioGroup.h"

namespace Kelvara::Audio {

class AudioChannel;

/// The one road by which code asks for sound: `App().Shared<AudioBus>()`. The audio manager carries the requests out;
/// while none listens, they do nothing and call nothing back.
class AudioBus final : public DataAsset {
public:
    Event<const AudioConfigAssetReference&, float, const Callback<>&, const Callback<AudioChannel&>&> eventPlay;
    Event<const AudioConfigAssetReference&> eventStop;
    Event<AudioGroup> eventStopAll;
    Event<AudioGroup, float> eventFadeOutGroup;
    Event<float> eventFadeOutAll;
    Event<AudioGroup, bool> eventSetMuteState;
    Event<AudioGroup, const Callback<bool>&> eventGetMuteState;
    Event<AudioChannel&> eventAudioStarted;
    Event<AudioGroup, float> eventVolumeChange;

    /// Plays a sound after `delay` seconds. `onComplete` is called once when the sound ends, fades out, is refused or
    /// cannot be played (an empty reference included), and never when it is stopped, replaced by a later line, or is
    /// music that already plays. `onStart` is given the channel. Either may be called before this returns.
    void DispatchPlay(const AudioConfigAssetReference& asset, float delay = 0, const Callback<>& onComplete = {},
                      const Callback<AudioChannel&>& onStart = {});

    /// Stopped sounds do not call back.
    void DispatchStop(const AudioConfigAssetReference& asset);
    void DispatchStopAll(AudioGroup group);

    /// Faded sounds call back when they are silent.
    void DispatchFadeOut(AudioGroup group, float duration);
    /// Fades everything but the effects.
    void DispatchFadeOutAll(float duration);

    /// Despite the names, the switch is true for a group that is heard.
    void DispatchSetMuteState(AudioGroup group, bool mute);
    /// Answers before it returns.
    void DispatchGetMuteState(AudioGroup group, const Callback<bool>& callback);

    void DispatchAudioStarted(AudioChannel& channel);
    void DispatchVolumeChange(AudioGroup group, float volume);
};

}  // namespace Kelvara::Audio
