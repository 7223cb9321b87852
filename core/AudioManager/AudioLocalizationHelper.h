#pragma once

#include "core/Core.h"
#include "engine/assets/Localisation.h"

namespace Kelvara::Audio {

/// Finds a voice clip in the current language by its key.
class AudioLocalizationHelper final {
public:
    static constexpr const char* AUDIO_ASSET_TABLE_NAME = "AudioAssetTable";

    /// The helper stays uninitialised when the language has no such table.
    static void Init();
    static bool isInitialised();

    /// An invalid handle when the table has no such entry.
    static LoadHandle GetAudioClipAssetReference(const std::string& key);
    static bool DoesTableContainKey(const std::string& key);

private:
    static void LoadAssetTable();

    std::shared_ptr<const LocalisedTable> _audioAssetTable;
};

}  // namespace Kelvara::Audio
