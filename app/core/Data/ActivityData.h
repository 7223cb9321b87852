#pragma once

#include <string>

#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "characters/CharacterType.h"

namespace TL::World {

/// What outlives a scene change: the record that a launcher chose, the current scene and the one before it.
/// `App().Shared<ActivityData>()`.
class ActivityData final : public DataAsset {
public:
    /// The active configuration; null, with a line in the log, when no launcher has set a valid one.
    const AssetReferenceDataConfigActivity* assetReference() const;
    void SetAssetReference(const AssetReferenceDataConfigActivity& config) { _activeConfig = config; }

    /// Records the scene that is starting, which makes the current one the previous.
    void SetCurrentSceneInfo(ContentType sceneType, std::string activityID, const AssetReference& sceneAssetReference,
                             CharacterType characterType);

    ContentType activeSceneType() const { return _activeSceneType; }
    const std::string& activeActivityID() const { return _activeActivityID; }
    const AssetReference& activeSceneAssetReference() const { return _activeSceneAssetReference; }
    /// None outside the hub.
    CharacterType characterType() const { return _characterType; }
    ContentType previousSceneType() const { return _previousSceneType; }
    const std::string& previousActivityID() const { return _previousActivityID; }
    const AssetReference& previousSceneAssetReference() const { return _previousSceneAssetReference; }

private:
    AssetReferenceDataConfigActivity _activeConfig;
    ContentType _activeSceneType = ContentType::None;
    std::string _activeActivityID;
    AssetReference _activeSceneAssetReference;
    CharacterType _characterType = CharacterType::None;
    ContentType _previousSceneType = ContentType::None;
    std::string _previousActivityID;
    AssetReference _previousSceneAssetReference;
};

}  // namespace TL::World
