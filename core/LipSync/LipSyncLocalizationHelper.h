#pragma once

#include "core/Core.h"

namespace Kelvara::Audio {

/// Finds a voice clip's mouth shapes, in the current language, by the clip's key.
class LipSyncLocalizationHelper final {
public:
    static constexpr const char* LIPSYNC_ASSET_TABLE_NAME = "LipSyncAssetTable";

    static bool DoesTableContainKey(const std::string& key);
    /// An invalid handle when there is no such table or entry.
    static LoadHandle GetLipSyncAssetReference(const std::string& key);
};

}  // namespace Kelvara::Audio
