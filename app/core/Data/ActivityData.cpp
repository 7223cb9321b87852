/*
 * Hands out the launcher's configuration once it is valid, and shifts the current scene into the
 * previous slot whenever a new one is recorded.
 */
#include "app/core/Data/ActivityData.h"

namespace TL::World {

const AssetReferenceDataConfigActivity* ActivityData::assetReference() const {
    if (_activeConfig.IsValid()) return &_activeConfig;
    Log::Info("[ActivityData] Activity Config has not been set!");
    return nullptr;
}

void ActivityData::SetCurrentSceneInfo(ContentType sceneType, std::string activityID,
                                       const AssetReference& sceneAssetReference, CharacterType characterType) {
    // History is one step deep: with A current, recording B makes A the previous scene and forgets
    // the one before A.
    _previousSceneType = std::exchange(_activeSceneType, sceneType);
    _previousActivityID = std::exchange(_activeActivityID, std::move(activityID));
    _previousSceneAssetReference = std::exchange(_activeSceneAssetReference, sceneAssetReference);
    _characterType = characterType;
}

}  // namespace TL::World
