/*
 * Builds the pieces of the start and registers them by name, so that each can be loaded by the one
 * before it. The first scene's loader refers to the boot template, the template to the boot
 * record, and the record to the scenes that follow. The persistent managers are wired through
 * channels shared by the whole app, so that the scene load manager and the loading overlay work
 * together without holding a reference to each other.
 */
#include "app/content/Boot/BootScenes.h"

#include "app/content/Boot/Boot.h"
#include "app/content/Boot/LoadingOverlay.h"
#include "app/content/OfflineAlerts/OfflineAlertScene.h"
#include "app/core/Profile/ProfileManager.h"
#include "app/core/SceneChannels.h"
#include "app/core/UI/InputBlockController.h"
#include "core/AudioManager/AudioManager.h"
#include "core/RemoteConfig/RemoteConfig.h"
#include "core/SceneLoadManager/SceneLoadManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/storage/JsonNode.h"

namespace TL::World {
namespace {

using Kelvara::Core::Loading::SceneLoadManager;

std::shared_ptr<BootData> LoadBootData() {
    const JsonNode json = JsonNode::FromFile(App().AssetFolder() / "data/boot.json");
    auto data = std::make_shared<BootData>();
    data->persistantManagersScene = json["persistantManagersScene"].As<AssetReference>();
    data->titleScene = json["titleScene"].As<AssetReference>();
    // The file supplies only the two scene references. The channel has to be this shared one, as
    // the scene load manager listens to it and would not hear a request raised on another.
    data->eventSceneLoad = &App().Shared<SceneChannels>().sceneLoad;
    return data;
}

void BuildFirstScene(Scene& scene) {
    scene.Create("Boot Loader").Add<BootLoader>()._bootAssetReference = "boot-template";
}

void BuildBootTemplate(Object& object) {
    auto& boot = object.Add<Boot>();
    boot._bootDataAssetReference = "boot-data";
    boot._appBuildData = Kelvara::AppBuildData::activeConfig();
    // Closing an offline alert makes the boot object ask for the title again.
    Listen(App().Shared<UI::Alerts::AlertChannels>().closed, boot, &Boot::E_OnAlertPopupClosed);
}

// The manager is given some channels to raise and listens to others. Those for showing and hiding
// the animation lead to the loading overlay, and the overlay's ready and complete channels lead
// back here.
void AddSceneLoadManager(Scene& scene) {
    auto& channels = App().Shared<SceneChannels>();
    Object& object = scene.Create("Scene Load Manager");
    auto& manager = object.Add<SceneLoadManager>();
    manager._eventLoadingStarted = &channels.loadingStarted;
    manager._eventLoadingComplete = &channels.loadingComplete;
    manager._eventLoadingFailed = &channels.loadingFailed;
    manager._eventHideLoadingAnimation = &channels.hideLoadingAnimation;
    manager._eventShowLoadingAnimation = &channels.showLoadingAnimation;
    // Set by name, apart from the title scene in the boot record, so a change to one does not
    // reach the other.
    manager._homeScene = "Title";

    object.Add<GameEventListener_SceneLoad>(&channels.sceneLoad)
        .onEventSceneLoadRaised.Bind(manager, &SceneLoadManager::E_OnSceneLoad);
    Listen(channels.sceneUnload, manager, &SceneLoadManager::E_OnSceneUnload);
    Listen(channels.sceneReady, manager, &SceneLoadManager::E_OnSceneReady);
    Listen(channels.sceneGaveUp, manager, &SceneLoadManager::E_OnSceneGaveUp);
    Listen(channels.loadingAnimationReady, manager, &SceneLoadManager::E_OnLoadingAnimationReady);
    Listen(channels.loadingAnimationComplete, manager, &SceneLoadManager::E_OnLoadingAnimationComplete);
    // The manager holds this same channel as its own failure event. A failed load ends the app
    // only if the manager has no scene at all, as when the title fails at the start; with a scene
    // still there, the app goes on.
    Listen(channels.loadingFailed, manager, [&manager] {
        if (!manager.HasScenes()) AbandonStartup("title screen");
    });
}

void AddAudioManager(Scene& scene) {
    scene.Create("Audio Manager").Add<Kelvara::Audio::AudioManager>()._audioBus =
        &App().Shared<Kelvara::Audio::AudioBus>();
}

void AddRemoteConfig(Scene& scene) {
    auto& remote = scene.Create("Remote Config").Add<Kelvara::RemoteConfig>();
    remote._eventBus = &App().Shared<Kelvara::RemoteBus>();
    // The same active build data that the boot object takes its version from.
    remote._appConfig = Kelvara::AppBuildData::activeConfig();
}

void BuildPersistentManagers(Scene& scene) {
    AddSceneLoadManager(scene);
    AddLoadingOverlay(scene);
    RX::Explorer::AddInputBlocker(scene.Root());
    AddAudioManager(scene);
    Core::Profiles::AddProfileManager(scene.Root());
    AddRemoteConfig(scene);
}

}  // namespace

// These names are the links of the chain: "boot-template" and "boot-data" are repeated as
// references in the builders above, so renaming one means changing both places.
void RegisterBoot(AssetLibrary& library) {
    library.RegisterScene(FirstSceneName, BuildFirstScene);
    library.RegisterTemplate("boot-template", BuildBootTemplate);
    library.Register("boot-data", LoadBootData);
    library.RegisterScene("PersistentManagers", BuildPersistentManagers);
}

}  // namespace TL::World
