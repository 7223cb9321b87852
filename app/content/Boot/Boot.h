#pragma once

#include "core/AppBuildData/AppBuildData.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"

namespace TL::World {

/// The first scene of the app, which holds only a `BootLoader`.
inline const std::string FirstSceneName = "Boot";

/// Ends the app with one sentence, for the few faults that leave nothing to show.
void AbandonStartup(std::string_view missingPiece);

struct BootData final : DataAsset {
    AssetReference persistantManagersScene;
    AssetReference titleScene;
    GameEvent_SceneLoad* eventSceneLoad = nullptr;
};

/// Makes the boot object from its template.
class BootLoader final : public Component {
public:
    AssetReference _bootAssetReference;

protected:
    void OnStart() override;

private:
    void OnBootLoaded(const LoadHandle& handle);

    LoadHandle _instantiation;
};

/// Notes whether the app is newer than at its first start, loads the persistent managers and asks for the title.
class Boot final : public Component {
public:
    AssetReferenceTo<BootData> _bootDataAssetReference;
    Ref<Kelvara::AppBuildData> _appBuildData;

    void GoToMenuScene();
    void E_OnAlertPopupClosed();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnBootDataLoaded(const LoadHandle& handle);
    void OnManagersLoaded(const LoadHandle& handle);

    std::shared_ptr<BootData> _bootData;
};

}  // namespace TL::World
