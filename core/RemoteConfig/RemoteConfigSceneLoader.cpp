/*
 * Asks the bus for one switch when the component starts and, on a true answer, loads the content
 * scene and holds its handle until the component is destroyed.
 */
#include "core/RemoteConfig/RemoteConfigSceneLoader.h"

#include "engine/assets/AssetLibrary.h"

using namespace Engine;

void RemoteConfigSceneLoader::OnStart() {
    _eventBus->DispatchGetBool(_remoteConfigKey, {*this, &RemoteConfigSceneLoader::HandleSwitch});
}

void RemoteConfigSceneLoader::OnDestroy() {
    // The handle stays invalid when the switch was off or no scene was set.
    if (_sceneLoadHandle.IsValid()) _sceneLoadHandle.Release();
}

void RemoteConfigSceneLoader::HandleSwitch(bool isOn) {
    if (!isOn || !_contentScene.IsValid()) return;
    _sceneLoadHandle = App().Assets().LoadScene(_contentScene.Address(), AssetLibrary::Activation::OnLoad);
    _sceneLoadHandle.OnCompleted({*this, &RemoteConfigSceneLoader::HandleSceneLoaded});
}

void RemoteConfigSceneLoader::HandleSceneLoaded(const LoadHandle& handle) const {
    if (const Scene* scene = handle.LoadedScene()) Log::Info("[SeasonalRemoteContent] Scene Loaded: {}", scene->Name());
}
