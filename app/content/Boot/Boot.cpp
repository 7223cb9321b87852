/*
 * Carries the app from its first scene to the title in a chain of loads, each started by the one
 * before: the loader makes the boot object, which loads the boot record, then the persistent
 * managers, and then asks for the title scene. The managers have to come before that request,
 * because the scene load manager that answers it lives among them. A failed step is logged and
 * ends the app through AbandonStartup.
 */
#include "app/content/Boot/Boot.h"

#include <cstdio>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/KeyValueFile.h"

namespace TL::World {
namespace {

const std::string LastVersionKey = "APP_LAST_VERSION";
const std::string VersionChangedKey = "APP_VERSION_CHANGED";

/// The first two numbers of a version; one that is missing or malformed counts as 0.
Vec2i LeadingNumbers(const std::string& version) {
    Vec2i numbers{0, 0};
    // Nine digits at most are read for each number, which always fits an int. "2.13.4" gives {2,
    // 13}, "7" gives {7, 0}, and text that does not start with a number leaves both at 0.
    std::sscanf(version.c_str(), "%9d.%9d", &numbers.x, &numbers.y);
    return numbers;
}

/// The stored version stays that of the first start, so once the app has been updated past it the flag stays set.
void CheckVersion(const std::string& appVersion) {
    Preferences& preferences = App().GetPreferences();
    bool changed = true;
    if (preferences.HasKey(LastVersionKey)) {
        // Later numbers play no part: after a first start at 1.4.0, version 1.4.7 sets the flag to
        // 0 and 1.5.0 sets it to 1.
        const Vec2i current = LeadingNumbers(appVersion), first = LeadingNumbers(preferences.GetString(LastVersionKey));
        changed = current.x > first.x || current.y > first.y;
    } else {
        preferences.SetString(LastVersionKey, appVersion);
    }
    preferences.SetInt(VersionChangedKey, changed ? 1 : 0);
}

}  // namespace

void AbandonStartup(std::string_view missingPiece) {
    Log::Error("{} cannot start because its {} could not be loaded.", App().Options().name, missingPiece);
    App().Quit(1);
}

void BootLoader::OnStart() {
    _instantiation = App().Assets().InstantiateAsync(_bootAssetReference.Address(), GetObject());
    _instantiation.OnCompleted({*this, &BootLoader::OnBootLoaded});
}

void BootLoader::OnBootLoaded(const LoadHandle& handle) {
    if (!handle.Succeeded()) Log::Error("[Boot] Error loading the OnBootDataLoaded.");
    Log::Info("[Boot] Boot Loaded");
    if (!handle.Succeeded()) AbandonStartup("boot template");
}

void Boot::OnCreate() {
    // Without build data, the version is the one that StartApp put into the options.
    CheckVersion(_appBuildData ? _appBuildData->appVersion() : App().Options().version);
}

void Boot::OnStart() {
    _bootDataAssetReference.LoadAsync().OnCompleted({*this, &Boot::OnBootDataLoaded});
}

void Boot::OnBootDataLoaded(const LoadHandle& handle) {
    _bootData = handle.Result<BootData>();
    if (!_bootData) {
        Log::Error("[Boot] Error loading the OnBootDataLoaded.");
        AbandonStartup("boot record");
        return;
    }
    // Loaded past the scene load manager, which lives in it, so no later request removes it.
    App()
        .Assets()
        .LoadScene(_bootData->persistantManagersScene.Address(), AssetLibrary::Activation::OnLoad)
        .OnCompleted({*this, &Boot::OnManagersLoaded});
}

void Boot::OnManagersLoaded(const LoadHandle& handle) {
    if (!handle.Succeeded()) Log::Error("[Boot] Error loading the persistantManagers.");
    GoToMenuScene();
    if (!handle.Succeeded()) AbandonStartup("managers' scene");
}

void Boot::GoToMenuScene() {
    // A closing alert can also lead here, possibly before the record has loaded, and then there is
    // no title to ask for yet.
    if (!_bootData) return;
    _bootData->eventSceneLoad->Raise(_bootData->titleScene, false, true, true);
    // The scene is looked up by name each time, because an earlier call may already have unloaded
    // it.
    if (Scene* first = App().Scenes().FindScene(FirstSceneName)) App().Scenes().Unload(*first);
}

void Boot::E_OnAlertPopupClosed() {
    Log::Info("[Boot] Alert Popup closed.");
    GoToMenuScene();
}

}  // namespace TL::World
