#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time. Disabling it stops the sound.
class AudioSource final : public Component {
public:
    /// Both are read when a sound starts.
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;

    /// Goes on after a pause; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    void Stop();

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 before it starts and after it ends.
    float Time() const;

protected:
    void OnDisable() override { Stop(); }

private:
    bool HasSound() const { return _voice && !_voice->HasEnded(); }

    std::optional<Mixer::Voice> _voice;
    float _volume = 1;
    bool _paused = false;
};

}  // namespace Engine
