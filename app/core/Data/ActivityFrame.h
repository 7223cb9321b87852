#pragma once

#include <memory>
#include <string_view>

#include "app/core/Data/ActivityData.h"
#include "app/core/SceneChannels.h"

// The steps that every activity takes around its game. Each game keeps its own classes and its own log lines.
namespace TL::World {

/// Stores `config` as the active configuration and asks for `scene`.
void LaunchActivity(ActivityData& activityData, GameEvent_SceneLoad& sceneLoad,
                    const AssetReferenceDataConfigActivity& config, const AssetReference& scene);

/// The active configuration, or an invalid reference when there is none or it was left by another kind of content.
/// The game then turns to its fallback.
AssetReferenceDataConfigActivity ActiveConfigFor(const ActivityData& activityData, ContentType game);

/// Loads through `reference`, which holds the record from then on, so keep it in a field. `handler` of `owner` gets a
/// `std::shared_ptr<Record>`, perhaps at once; it is null when the load failed or gave another kind of record.
template <class Record, class Owner, class Handler>
void LoadActivityRecord(const AssetReference& reference, Owner& owner, Handler handler) {
    const Callback<std::shared_ptr<Record>> done(owner, std::move(handler));
    reference.LoadAsync().OnCompleted({owner, [done](const LoadHandle& load) { done(load.Result<Record>()); }});
}

/// Makes the activity the current scene, and so its launcher the scene to return to.
void RecordActivityScene(ActivityData& activityData, const DataConfigActivity& record);

/// Asks for the previous scene. Without one it logs so, after `logPrefix`, and returns false.
bool ReturnToPreviousScene(const ActivityData& activityData, GameEvent_SceneLoad& sceneLoad,
                           std::string_view logPrefix = "[BackButton]");

/// The same for a game that is over, and so has nothing left to show: should the load fail while `ending` is active,
/// the scene gives up, which tries once more and then leads to the title.
bool ReturnFromFinishedGame(Component& ending, const ActivityData& activityData, GameEvent_SceneLoad& sceneLoad,
                            std::string_view logPrefix = "[BackButton]");

/// For a scene that cannot go on, once it has logged why: the child is taken back.
void GiveUpScene();

}  // namespace TL::World
