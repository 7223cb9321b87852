/*
 * Turns each call into one event with the same arguments and keeps no state of its own, so the
 * effect of a call depends on who listens to that event.
 */
#include "core/AudioManager/AudioBus.h"

namespace Kelvara::Audio {

void AudioBus::DispatchPlay(const AudioConfigAssetReference& asset, float delay, const Callback<>& onComplete,
                            const Callback<AudioChannel&>& onStart) {
    // The callbacks travel by reference, so a listener that needs them after the raise, for a
    // delayed sound say, must keep copies.
    eventPlay.Raise(asset, delay, onComplete, onStart);
}

void AudioBus::DispatchStop(const AudioConfigAssetReference& asset) {
    eventStop.Raise(asset);
}

void AudioBus::DispatchStopAll(AudioGroup group) {
    eventStopAll.Raise(group);
}

void AudioBus::DispatchFadeOut(AudioGroup group, float duration) {
    eventFadeOutGroup.Raise(group, duration);
}

void AudioBus::DispatchFadeOutAll(float duration) {
    eventFadeOutAll.Raise(duration);
}

void AudioBus::DispatchSetMuteState(AudioGroup group, bool mute) {
    eventSetMuteState.Raise(group, mute);
}

void AudioBus::DispatchGetMuteState(AudioGroup group, const Callback<bool>& callback) {
    // The answer comes through the callback because raising an event returns nothing here.
    eventGetMuteState.Raise(group, callback);
}

void AudioBus::DispatchAudioStarted(AudioChannel& channel) {
    eventAudioStarted.Raise(channel);
}

void AudioBus::DispatchVolumeChange(AudioGroup group, float volume) {
    eventVolumeChange.Raise(group, volume);
}

}  // namespace Kelvara::Audio
