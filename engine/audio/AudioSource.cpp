/*
 * Drives at most one mixer voice, made on play and destroyed on stop, while the volume is kept
 * here for the next one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

namespace Engine {

void AudioSource::Play() {
    // Clears the pause even without a voice, so the clip then starts; a voice that was not paused
    // is replaced.
    if (std::exchange(_paused, false) && _voice) {
        _voice->SetPaused(false);
    } else if (_clip) {
        _voice.emplace(App().Shared<AudioOutput>().GetMixer(), _clip->Open(_loop), _volume);
    }
}

void AudioSource::Pause() {
    _paused = true;
    if (_voice) _voice->SetPaused(true);
}

void AudioSource::Stop() {
    _voice.reset();
    _paused = false;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) _voice->SetVolume(volume);
}

bool AudioSource::IsPlaying() const {
    return HasSound() && !_paused;
}

float AudioSource::Time() const {
    return HasSound() ? static_cast<float>(_voice->Position()) : 0;
}

}  // namespace Engine
