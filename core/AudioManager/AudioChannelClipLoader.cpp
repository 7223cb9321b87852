/*
 * Turns a channel's settings into one loaded clip. Load first drops the previous clip, then takes
 * a voice line from the localised table if the helper is initialised, and anything else from its
 * direct asset reference. When the handle completes, the clip is stored and Complete tells the
 * listeners.
 */
#include "core/AudioManager/AudioChannelClipLoader.h"

#include "core/AudioManager/AudioLocalizationHelper.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"

namespace Kelvara::Audio {

void AudioChannelClipLoader::Load(const AudioChannelSettings& settings) {
    Release();
    if (settings.audioKey().empty()) return GiveUp("Asset Reference is Null!");

    // A voice line whose key is missing from the table does not fall back to its direct reference:
    // the handle comes back invalid and the load gives up.
    if (settings.group() == AudioGroup::VO && AudioLocalizationHelper::isInitialised()) {
        _loadHandle = AudioLocalizationHelper::GetAudioClipAssetReference(settings.audioKey());
    } else if (settings.assetReference().IsValid()) {
        _loadHandle = App().Assets().Load(settings.assetReference().Address());
    } else {
        return GiveUp("AssetReference is not valid!");
    }
    if (!_loadHandle.IsValid()) return GiveUp("Asset Load Handle is not valid!");
    _loadHandle.OnCompleted({*this, &AudioChannelClipLoader::HandleLoadComplete});
}

void AudioChannelClipLoader::Release() {
    _loadHandle.Release();
    _audioClip = nullptr;
    _loadComplete = false;
}

void AudioChannelClipLoader::GiveUp(std::string_view reason) {
    Log::Info("[AudioConfigLoader] {}", reason);
    Complete();
}

void AudioChannelClipLoader::HandleLoadComplete() {
    if (!_loadHandle.IsValid()) {
        Log::Info("[AudioConfigLoader] Loaded Asset is Invalid!");
        return;
    }
    _loadComplete = true;
    _audioClip = _loadHandle.Result<AudioClip>();
    Complete();
}

}  // namespace Kelvara::Audio
