/*
 * Resolves a clip's key to an asset address through the localised table, then starts loading that
 * address. Both public functions share `FindAddress`, which treats a missing table like a missing
 * entry, and nothing is cached between calls.
 */
#include "core/LipSync/LipSyncLocalizationHelper.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Localisation.h"

namespace Kelvara::Audio {
namespace {

std::optional<std::string> FindAddress(const std::string& key) {
    const auto table = App().Shared<Localisation>().Table(LipSyncLocalizationHelper::LIPSYNC_ASSET_TABLE_NAME);
    return table ? table->Find(key) : std::nullopt;
}

}  // namespace

bool LipSyncLocalizationHelper::DoesTableContainKey(const std::string& key) {
    return FindAddress(key).has_value();
}

LoadHandle LipSyncLocalizationHelper::GetLipSyncAssetReference(const std::string& key) {
    const auto address = FindAddress(key);
    return address ? App().Assets().Load(*address) : LoadHandle();
}

}  // namespace Kelvara::Audio
