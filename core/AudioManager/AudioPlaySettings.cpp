/*
 * Fills a play request in two steps: the constructor takes what the caller gave, and
 * UpdateUsingAudioConfig later copies in what the loaded configuration says.
 */
#include "core/AudioManager/AudioPlaySettings.h"

namespace Kelvara::Audio {

AudioChannelSettings::AudioChannelSettings(const AudioConfigAssetReference& assetReference, float delay,
                                           Callback<> completeCallback, Callback<AudioChannel&> startCallback)
    : playStartCallback(std::move(startCallback)), _audioConfigAssetReference(assetReference), _playDelay(delay) {
    playCompleteCallback.Bind(std::move(completeCallback));
}

void AudioChannelSettings::UpdateUsingAudioConfig(const AudioConfig& config) {
    _volumeScale = config.volumeScale();
    _group = config.group();
    _loop = config.loop();
    _cannotOverride = config.cannotOverride();
    _canOverlap = config.canOverlap();
    // Chosen once and kept, because asking the configuration again could give another clip: its
    // choice may be random or follow the play count.
    _audioReference = config.GetAudioReference();
    _configKey = config._address;
}

AudioClipAssetReference AudioChannelSettings::assetReference() const {
    return _audioReference ? _audioReference->assetReference : AudioClipAssetReference();
}

}  // namespace Kelvara::Audio
