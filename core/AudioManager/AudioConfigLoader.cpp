/*
 * Fetches the configuration that a request points to and copies its values into that request. Load
 * clears the old state first, so the loader reports on the new request alone. An invalid reference
 * or a null result ends in Event_LoadFailed, a usable configuration in Event_LoadComplete.
 */
#include "core/AudioManager/AudioConfigLoader.h"

#include "engine/assets/AssetLibrary.h"

namespace Kelvara::Audio {

void AudioConfigLoader::Load(AudioRequest settings) {
    _loadComplete = false;
    _audioConfig = nullptr;
    _settings = std::move(settings);
    GetObject()._name = "Config Loader";

    const AudioConfigAssetReference& reference = _settings->audioConfigAssetReference();
    if (!reference.IsValid()) {
        Log::Info("[AudioConfigLoader] Asset Reference Runtime Key is Invalid!");
        HandleLoadFailed();
        return;
    }
    _loadHandle = App().Assets().Load(reference.Address());
    _loadHandle.OnCompleted({*this, &AudioConfigLoader::HandleLoadComplete});
}

void AudioConfigLoader::HandleLoadComplete() {
    if (!_loadHandle.IsValid()) {
        Log::Info("[AudioConfigLoader] Loaded Asset is Invalid!");
        return;
    }
    _audioConfig = _loadHandle.Result<AudioConfig>();
    if (!_audioConfig) {
        HandleLoadFailed();
        return;
    }
    _loadComplete = true;
    // Must come before the event: the listener sorts the request by the group and the clip that
    // are filled in here.
    _settings->UpdateUsingAudioConfig(*_audioConfig);
    Event_LoadComplete.Raise(*this);
}

void AudioConfigLoader::HandleLoadFailed() {
    _loadComplete = true;
    Event_LoadFailed.Raise(*this);
}

}  // namespace Kelvara::Audio
