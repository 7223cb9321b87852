#include "core/AudioManager/AudioConfig.h"

#include "core/AudioManager/AudioPlayCounter.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/JsonNode.h"

namespace Kelvara::Audio {

std::shared_ptr<AudioConfig> AudioConfig::FromJson(const JsonNode& json) {
    auto config = std::make_shared<AudioConfig>();
    for (const JsonNode& entry : json["audioReferences"].Items()) {
        config->_audioReferences.push_back({entry["key"].As<std::string>(), entry["clip"].As<std::string>()});
    }
    config->_volumeScale = json["volumeScale"].Or(1.f);
    config->_group = json["group"].Or(AudioGroup::MUSIC);
    config->_loop = json["loop"].Or(false);
    config->_cannotOverride = json["cannotOverride"].Or(false);
    config->_canOverlap = json["canOverlap"].Or(false);
    config->random = json["random"].Or(false);
    return config;
}

// The clips come into memory with their configuration. A channel that still had to load its clip would not count as
// playing, and a second line or tune asked for in that moment would sound on top of it.
void AudioConfig::OnEnable() {
    for (const AudioConfigAudioReference& entry : _audioReferences) {
        try {
            _audioClips.push_back(App().Assets().LoadNow<AudioClip>(entry.assetReference.Address()));
        } catch (const DataError&) {
            // Reported by the channel's own load, if this clip is the one chosen.
        }
    }
}

std::optional<AudioConfigAudioReference> AudioConfig::GetAudioReference() const {
    const int count = totalReferences();
    if (count == 0) {
        Log::Info("[AudioConfig] No Audio References: {}", _address);
        return std::nullopt;
    }
    if (count == 1) return _audioReferences.front();
    return _audioReferences[random ? App().Random().Int(0, count) : AudioPlayCounter::GetCount(_address) % count];
}

AudioClipAssetReference AudioConfig::GetAssetReference() const {
    const auto entry = GetAudioReference();
    return entry ? entry->assetReference : AudioClipAssetReference();
}

std::string AudioConfig::GetAssetKey() const {
    const auto entry = GetAudioReference();
    return entry ? entry->key : std::string();
}

}  // namespace Kelvara::Audio
