#pragma once

#include "app/core/SceneChannels.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World {

/// The pulsing train, which opens sorting express without choosing a record for it.
class TitleSortingExpress final : public Component, public IPointerHandler {
public:
    AssetReference _scene;
    /// What pulses.
    Ref<Object> _image;
    Ref<ParticleSystem> _particles;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    float _pulseScale = 1.1f;
    float _clickScale = 0.95f;
    float _instantSpeed = 0.01f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override { Pulse(); }

private:
    void Pulse();

    bool _clicked = false;
};

}  // namespace TL::World
