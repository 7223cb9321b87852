#pragma once

#include "core/AudioManager/AudioConfig.h"

namespace Kelvara::Audio {

class AudioChannel;

/// One play request, from the bus to the end of its sound. It keeps what it needs of its configuration.
class AudioChannelSettings final {
public:
    AudioChannelSettings(const AudioConfigAssetReference& assetReference, float delay, Callback<> completeCallback,
                         Callback<AudioChannel&> startCallback);

    Event<> playCompleteCallback;
    Callback<AudioChannel&> playStartCallback;

    /// Also chooses the clip.
    void UpdateUsingAudioConfig(const AudioConfig& config);
    bool HasValidKey() const { return _audioReference.has_value(); }
    void IncreaseDelay(float amount) { _playDelay += amount; }

    const AudioConfigAssetReference& audioConfigAssetReference() const { return _audioConfigAssetReference; }
    const std::optional<AudioConfigAudioReference>& audioReference() const { return _audioReference; }
    /// The chosen clip and its key; both are empty when there is none.
    AudioClipAssetReference assetReference() const;
    std::string audioKey() const { return _audioReference ? _audioReference->key : std::string(); }
    const std::string& configKey() const { return _configKey; }
    float volumeScale() const { return _volumeScale; }
    float playDelay() const { return _playDelay; }
    bool loop() const { return _loop; }
    bool cannotOverride() const { return _cannotOverride; }
    bool canOverlap() const { return _canOverlap; }
    AudioGroup group() const { return _group; }

private:
    AudioConfigAssetReference _audioConfigAssetReference;
    std::optional<AudioConfigAudioReference> _audioReference;
    std::string _configKey;
    float _volumeScale = 1;
    float _playDelay;
    bool _loop = false;
    bool _cannotOverride = false;
    bool _canOverlap = false;
    AudioGroup _group = AudioGroup::MUSIC;
};

using AudioRequest = std::shared_ptr<AudioChannelSettings>;

}  // namespace Kelvara::Audio
