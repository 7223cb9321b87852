/*
 * Takes a scene request through to a finished change. LoadScene records the request in flags, asks
 * for the overlay if wanted and starts a deferred load; its completion starts a routine that waits
 * for the overlay, removes the old scenes and activates the new one, and FinishLoading then lifts
 * the overlay and reports the result. The event methods for the overlay and for scene readiness
 * only set flags, which the routines look at once a frame. A scene that gives up is replaced along
 * the same path.
 */
#include "core/SceneLoadManager/SceneLoadManager.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneTree.h"

namespace Kelvara::Core::Loading {

using Engine::Log::Text;

namespace {

/// The scene before, and the home scene twice.
constexpr int MostReturns = 3;

}  // namespace

void SceneLoadManager::E_OnSceneLoad(const AssetReference& scene, bool showLoader, bool autoShow,
                                     bool removePreviousScenes) {
    Log(fmt::format("Event Recieved - Scene Load -> Scene: {} | ShowLoader: {} | AutoShow: {} | RemovePrevious: {}",
                    Text(scene.IsValid()), Text(showLoader), Text(autoShow), Text(removePreviousScenes)));
    LoadScene(scene, showLoader, autoShow, removePreviousScenes);
}

void SceneLoadManager::E_OnSceneUnload(const AssetReference& sceneAssetRef) {
    Log("Event Recieved - Unload Scene");
    const auto loaded = std::ranges::find_if(
        _currentlyLoadedScenes, [&](const LoadedScene& scene) { return scene.reference.IsSameAs(sceneAssetRef); });
    if (loaded == _currentlyLoadedScenes.end()) return;
    // The handle is copied out first, since erasing destroys the entry that holds it.
    LoadHandle handle = loaded->handle;
    _currentlyLoadedScenes.erase(loaded);
    handle.Release();
}

void SceneLoadManager::E_OnSceneReady() {
    Log("Event Recieved - Scene Ready");
    _isSceneReady = true;
}

void SceneLoadManager::E_OnSceneGaveUp() {
    // Repeated reports count once, until UnloadPreviousScenes clears the flag. During a load or
    // while the overlay lifts, the flag just waits, and the routines act on it when they end.
    if (std::exchange(_hasGivenUp, true)) return;
    if (!IsBusy()) ReturnFromBrokenScene();
}

void SceneLoadManager::E_OnLoadingAnimationReady() {
    Log("Event Recieved - Loading Animation Ready");
    _isLoadingAnimationReady = true;
}

void SceneLoadManager::E_OnLoadingAnimationComplete() {
    Log("Event Recieved - Loading Animation Complete");
    _isLoadingAnimationComplete = true;
}

void SceneLoadManager::LoadScene(const AssetReference& scene, bool showLoader, bool showWhenLoaded,
                                 bool removePreviousScenes) {
    Log(fmt::format("Is Loading: {}", Text(_isLoading)));
    if (_isLoading) {
        Log("A Scene load has been triggered but we are currently loading!");
        return;
    }
    Log(fmt::format("Did Show Loading Animation on last Load: {} | Is Animation Complete: {}",
                    Text(_showLoadingAnimation), Text(_isLoadingAnimationComplete)));
    if (IsBusy()) return;
    Log(fmt::format("Has Scene: {}", Text(scene.IsValid())));
    // This comes before the flags are set, or a refused request would leave the manager loading
    // for good.
    if (!scene.IsValid()) {
        Engine::Log::Info("[SceneLoadManager] Scene is Null or is Invalid");
        return;
    }

    // The flags are cleared before anything is raised, because the overlay may answer within the raise.
    _sceneToLoad = scene;
    _isLoading = true;
    _showLoadingAnimation = showLoader;
    _showWhenLoaded = showWhenLoaded;
    _removePreviousScenes = removePreviousScenes;
    _isSceneReady = _isLoadingAnimationReady = _isLoadingAnimationComplete = false;

    if (showLoader) _eventShowLoadingAnimation->Raise();
    _eventLoadingStarted->Raise();
    Log(fmt::format("Loading Scene -> ShowLoading: {}", Text(showLoader)));
    _loadingOperationHandle = App().Assets().LoadScene(_sceneToLoad.Address(), AssetLibrary::Activation::Deferred);
    _loadingOperationHandle.OnCompleted({*this, &SceneLoadManager::OnSceneLoaded});
}

void SceneLoadManager::OnSceneLoaded(const LoadHandle& handle) {
    Log("Scene has loaded");
    // A failed load still runs the routine, which clears _isLoading and lifts the overlay.
    if (!handle.Succeeded()) Engine::Log::Error("[SceneLoadManager] Failed to load addressable scene.");
    StartRoutine(WaitForSceneToBeReady(handle));
}

// The handle is taken by value because the routine outlives the call that started it.
Routine SceneLoadManager::WaitForSceneToBeReady(LoadHandle handle) {
    Log("Waiting for Scene ready");
    if (_showLoadingAnimation) {
        Log("Showing loading animation");
        while (!_isLoadingAnimationReady) co_await EndOfFrame();
        Log("Loading animation ready");
    }

    if (handle.Succeeded()) {
        // The old scenes go only once the new one has loaded, so a failed load leaves them in
        // place.
        if (_removePreviousScenes) {
            Log("Remove previous scene");
            UnloadPreviousScenes();
        }
        co_await FixedStep();

        Log("Activating Scene");
        Scene& scene = *handle.LoadedScene();
        scene.Activate();
        App().Scenes().SetActiveScene(scene);
        Log("Activated Scene: " + scene.Name());
        Log(fmt::format("Scene should show when Loaded: {}", Text(_showWhenLoaded)));
        if (!_showWhenLoaded) {
            Log("Waiting for scene ready");
            while (!_isSceneReady && !_hasGivenUp) co_await EndOfFrame();
            Log("Scene is ready");
        }
        // A scene that gave up is listed too, so that UnloadPreviousScenes can release it.
        _currentlyLoadedScenes.push_back({_sceneToLoad, handle});
    }

    // Must be cleared first, since LoadScene drops requests while it is set.
    _isLoading = false;
    // The overlay stays down, so that the child never sees the scene that gave up.
    if (_hasGivenUp) {
        ReturnFromBrokenScene();
    } else {
        StartRoutine(FinishLoading(handle.Succeeded()));
    }
}

Routine SceneLoadManager::FinishLoading(bool succeeded) {
    if (_showLoadingAnimation) {
        Log("Hiding loading animation");
        // Once the overlay has lifted, a new load can start before this routine looks again, and
        // that load clears the completion flag. The test of _isLoading ends the wait in that case.
        _eventHideLoadingAnimation->Raise();
        while (!_isLoadingAnimationComplete && !_isLoading) co_await EndOfFrame();
        Log("Loading animation hidden");
    }
    Log("Scene load is complete");
    if (!succeeded) _eventLoadingFailed->Raise();
    _eventLoadingComplete->Raise();
    if (_hasGivenUp && !IsBusy()) ReturnFromBrokenScene();
}

void SceneLoadManager::UnloadPreviousScenes() {
    // A broken scene is not remembered, so the way back leads to one that worked.
    if (!_hasGivenUp && HasScenes()) {
        _sceneBefore = _currentlyLoadedScenes.front().reference;
        _returnsTried = 0;
    }
    for (LoadedScene& scene : std::exchange(_currentlyLoadedScenes, {})) scene.handle.Release();
    _hasGivenUp = false;
}

/// Tries the scene before, and then the home scene. When nothing will load, the broken scene goes all the same and the
/// last load counts as failed.
void SceneLoadManager::ReturnFromBrokenScene() {
    // Say A gave way to B and B gives up: A is tried first, with _returnsTried at 1. If A fails to
    // load or gives up too, the home scene follows at 2 and 3, and the fourth call stops trying.
    const AssetReference target = _sceneBefore.IsValid() ? _sceneBefore : _homeScene;
    _sceneBefore = {};
    if (!target.IsValid() || ++_returnsTried > MostReturns) {
        UnloadPreviousScenes();
        StartRoutine(FinishLoading(false));
        return;
    }
    // With the overlay still down, IsBusy() would otherwise be true and LoadScene would drop the
    // request.
    _isLoadingAnimationComplete = true;  // This load takes the overlay over as it stands.
    LoadScene(target, true, false, true);
}

void SceneLoadManager::Log(std::string_view message) const {
    if (_debug) Engine::Log::Info("[SceneLoadManager] {}", message);
}

}  // namespace Kelvara::Core::Loading
