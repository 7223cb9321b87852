#pragma once

#include <string>

#include "core/RemoteConfig/RemoteBus.h"

/// Adds a scene of seasonal content, for as long as this component lives, when a remote switch is on.
class RemoteConfigSceneLoader final : public Engine::Component {
public:
    Kelvara::RemoteBus* _eventBus = nullptr;
    std::string _remoteConfigKey;
    Engine::AssetReference _contentScene;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleSwitch(bool isOn);
    void HandleSceneLoaded(const Engine::LoadHandle& handle) const;

    Engine::LoadHandle _sceneLoadHandle;
};
