#pragma once

#include "core/AudioManager/AudioPlaySettings.h"

namespace Kelvara::Audio {

/// Loads the configuration of one request, on an object of its own, and holds it until that object is destroyed.
class AudioConfigLoader final : public Component {
public:
    /// `Load` ends with one of these, perhaps before it returns.
    Event<AudioConfigLoader&> Event_LoadComplete;
    Event<AudioConfigLoader&> Event_LoadFailed;

    void Load(AudioRequest settings);
    void HandleLoadFailed();
    /// Destroys the loader's whole object.
    void Destroy() { GetObject().Destroy(); }

    bool hasLoaded() const { return _loadComplete; }
    bool hasAudioConfig() const { return _audioConfig != nullptr; }
    const AudioRequest& settings() const { return _settings; }

private:
    void HandleLoadComplete();

    LoadHandle _loadHandle;
    bool _loadComplete = false;
    std::shared_ptr<AudioConfig> _audioConfig;
    AudioRequest _settings;
};

}  // namespace Kelvara::Audio
