#pragma once

#include "app/content/Game-DressingUp/States/StateBase.h"
#include "app/core/Data/ActivityData.h"

namespace TL::World::GameDressingUp {

/// Loads the record and then its character's room, once a visit. If anything is missing, the child is taken back.
class StateLoad final : public StateBase {
public:
    ActivityData* _activityData = nullptr;

    /// Does nothing until everything has loaded.
    void Continue() override;

protected:
    void OnEnable() override;

private:
    void Load(const AssetReference& reference, void (StateLoad::*handler)(const LoadHandle&));
    void LoadSceneAssets();
    void Fail(std::string_view why);

    void HandleConfigLoaded(const LoadHandle& handle);
    void HandleCharacterTemplateLoaded(const LoadHandle& handle);
    void HandleCharacterInfoLoaded(const LoadHandle& handle);
    void HandleIconLoaded(const LoadHandle& handle);
    void HandleDoorLoaded(const LoadHandle& handle);
    void HandleWindowLoaded(const LoadHandle& handle);

    std::shared_ptr<DataConfigGameDressingUp> _gameData;
    std::vector<LoadHandle> _loadHandles;
    bool _hasLoaded = false;
    bool _hasFailed = false;
};

}  // namespace TL::World::GameDressingUp
