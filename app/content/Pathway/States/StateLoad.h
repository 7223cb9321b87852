#pragma once

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/content/Pathway/OfflineChecker.h"

namespace TL::World::Pathway {

/// Leaves the hub for the scene of the place that was tapped.
class StateLoadBase : public Component {
public:
    PathwayData* _data = nullptr;
    Ref<OfflineChecker> _offlineChecker;
    GameEvent_Vector3* _eventProfileCharacterPosition = nullptr;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    /// Raised when the place leads nowhere, to hand control back to the child.
    GameEvent_Void* _eventCancelled = nullptr;

protected:
    explicit StateLoadBase(std::string_view logPrefix) : _logPrefix(logPrefix) {}

    void OnEnable() override;

private:
    void HandleDownloadSize(std::int64_t size);
    void LoadTargetScene();

    std::string_view _logPrefix;
    AssetReference _targetScene;
};

class StateLoadGame final : public StateLoadBase {
public:
    StateLoadGame() : StateLoadBase("[StateLoadGame]") {}
};

class StateLoadHub final : public StateLoadBase {
public:
    StateLoadHub() : StateLoadBase("[StateLoadHub]") {}
};

}  // namespace TL::World::Pathway
