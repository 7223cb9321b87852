/*
 * Carries an activity from launch to return through the shared ActivityData and the scene load
 * event. The launcher stores a configuration, the game fetches it and records itself as current,
 * and the way back is the scene that this made previous.
 */
#include "app/core/Data/ActivityFrame.h"

#include "engine/assets/AssetLibrary.h"

namespace TL::World {

void LaunchActivity(ActivityData& activityData, GameEvent_SceneLoad& sceneLoad,
                    const AssetReferenceDataConfigActivity& config, const AssetReference& scene) {
    // Stored before the event, so that whatever the event sets off already finds the new
    // configuration.
    activityData.SetAssetReference(config);
    sceneLoad.Raise(scene, true, false, true);
}

AssetReferenceDataConfigActivity ActiveConfigFor(const ActivityData& activityData, ContentType game) {
    const auto* config = activityData.assetReference();
    if (!config) return {};
    try {
        if (App().Assets().LoadNow<DataConfigBase>(config->Address())->contentType() != game) return {};
    } catch (const DataError&) {
        // A missing or damaged record is the game's to report, when its own load fails.
    }
    return *config;
}

void RecordActivityScene(ActivityData& activityData, const DataConfigActivity& record) {
    // Call it once per activity. The scene reference is left empty, so a second call would push
    // that into the previous slot and lose the way back to the launcher.
    activityData.SetCurrentSceneInfo(record.contentType(), record.id(), {}, CharacterType::None);
}

bool ReturnToPreviousScene(const ActivityData& activityData, GameEvent_SceneLoad& sceneLoad,
                           std::string_view logPrefix) {
    const AssetReference& previous = activityData.previousSceneAssetReference();
    if (!previous.IsValid()) {
        Log::Info("{} Previous scene is not set or is invalid!", logPrefix);
        return false;
    }
    sceneLoad.Raise(previous, true, false, true);
    return true;
}

bool ReturnFromFinishedGame(Component& ending, const ActivityData& activityData, GameEvent_SceneLoad& sceneLoad,
                            std::string_view logPrefix) {
    // Listens before asking for the scene, so that an early failure is heard too.
    Listen(App().Shared<SceneChannels>().loadingFailed, ending, GiveUpScene);
    return ReturnToPreviousScene(activityData, sceneLoad, logPrefix);
}

void GiveUpScene() {
    App().Shared<SceneChannels>().sceneGaveUp.Raise();
}

}  // namespace TL::World
