#pragma once

#include <vector>

#include "core/GameEvents/GameEvents.h"

namespace Kelvara::Core::Loading {

/// Changes scene, one load at a time, behind the loading overlay. A request that comes during a load, or while the
/// overlay is still lifting, is dropped.
class SceneLoadManager final : public Component {
public:
    Core::GameEvents::GameEvent_Void* _eventLoadingStarted = nullptr;
    Core::GameEvents::GameEvent_Void* _eventLoadingComplete = nullptr;
    Core::GameEvents::GameEvent_Void* _eventLoadingFailed = nullptr;
    Core::GameEvents::GameEvent_Void* _eventHideLoadingAnimation = nullptr;
    Core::GameEvents::GameEvent_Void* _eventShowLoadingAnimation = nullptr;
    /// Where a scene that gives up leads when the one before it will not do.
    AssetReference _homeScene;
    bool _debug = false;

    /// True while a request would be dropped.
    bool IsBusy() const { return _isLoading || (_showLoadingAnimation && !_isLoadingAnimationComplete); }
    bool HasScenes() const { return !_currentlyLoadedScenes.empty(); }

    void LoadScene(const AssetReference& scene, bool showLoader, bool showWhenLoaded, bool removePreviousScenes);

    void E_OnSceneLoad(const AssetReference& scene, bool showLoader, bool autoShow, bool removePreviousScenes);
    /// Takes the reference that loaded the scene, or a copy of it; any other does nothing.
    void E_OnSceneUnload(const AssetReference& sceneAssetRef);
    void E_OnSceneReady();
    /// Replaces the scene with the one before it, as soon as a load can start.
    void E_OnSceneGaveUp();
    void E_OnLoadingAnimationReady();
    void E_OnLoadingAnimationComplete();

private:
    struct LoadedScene {
        AssetReference reference;
        LoadHandle handle;
    };

    void OnSceneLoaded(const LoadHandle& handle);
    Routine WaitForSceneToBeReady(LoadHandle handle);
    Routine FinishLoading(bool succeeded);
    void UnloadPreviousScenes();
    void ReturnFromBrokenScene();
    void Log(std::string_view message) const;

    bool _isLoading = false;
    bool _showLoadingAnimation = false;
    bool _showWhenLoaded = false;
    LoadHandle _loadingOperationHandle;
    bool _removePreviousScenes = false;
    AssetReference _sceneToLoad;
    std::vector<LoadedScene> _currentlyLoadedScenes;
    bool _isSceneReady = false;
    bool _isLoadingAnimationReady = false;
    bool _isLoadingAnimationComplete = false;

    /// The scene on screen has given up, and has not been replaced yet.
    bool _hasGivenUp = false;
    /// The last scene that was removed in working order.
    AssetReference _sceneBefore;
    /// Since that scene was removed.
    int _returnsTried = 0;
};

/// Marks a scene that is meant to be started on its own.
class EditorColdStartup final : public Component {};

}  // namespace Kelvara::Core::Loading
