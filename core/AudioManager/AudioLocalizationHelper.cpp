/*
 * Keeps one shared table of localised voice clips and turns a key into a load handle through it.
 * Init fetches the table, and until that has succeeded a lookup gives an invalid handle.
 */
#include "core/AudioManager/AudioLocalizationHelper.h"

#include "engine/assets/AssetLibrary.h"

namespace Kelvara::Audio {

void AudioLocalizationHelper::Init() {
    LoadAssetTable();
}

void AudioLocalizationHelper::LoadAssetTable() {
    App().Shared<AudioLocalizationHelper>()._audioAssetTable =
        App().Shared<Localisation>().Table(AUDIO_ASSET_TABLE_NAME);
}

bool AudioLocalizationHelper::isInitialised() {
    return App().Shared<AudioLocalizationHelper>()._audioAssetTable != nullptr;
}

LoadHandle AudioLocalizationHelper::GetAudioClipAssetReference(const std::string& key) {
    if (!isInitialised()) {
        Log::Error("[AudioLocalizationHelper] Helper has not been Initialised!!");
        return {};
    }
    const auto address = App().Shared<AudioLocalizationHelper>()._audioAssetTable->Find(key);
    return address ? App().Assets().Load(*address) : LoadHandle();
}

bool AudioLocalizationHelper::DoesTableContainKey(const std::string& key) {
    // Asks the localisation afresh instead of using the kept table, so the answer does not depend
    // on Init.
    const auto table = App().Shared<Localisation>().Table(AUDIO_ASSET_TABLE_NAME);
    return table && table->Find(key);
}

}  // namespace Kelvara::Audio
