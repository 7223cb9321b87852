#pragma once

#include "app/content/Game-CreativeColouring/CreativeColouringData.h"
#include "engine/render/ParticleSystem.h"
#include "painting/Drawing/PaintingInputFillController.h"

namespace TL::World::CreativeColoring {

/// An input controller as a state, with particles that follow the colour in use.
template <class InputController>
class PaintingState : public InputController {
public:
    CreativeColouringData* _data = nullptr;
    Ref<ParticleSystem> _particles;

protected:
    void OnEnable() override {
        HandleColorUpdated();
        _data->Event_ColorUpdated.Bind(*this, &PaintingState::HandleColorUpdated);
    }
    void OnDisable() override {
        InputController::OnDisable();
        _data->Event_ColorUpdated.Unbind(*this);
    }

    void MoveParticles(Vec2 position) const { _particles->GetObject().SetWorldPosition(Vec3(position, 0)); }

private:
    void HandleColorUpdated() const { _particles->_startColors = _data->particleColor; }
};

/// Strokes, with a trail behind every tool whose brush has "Brush" in its name.
class StateDraw final : public PaintingState<PaintingInputController> {
protected:
    void Begin(Vec2 position) override;
    void Continue(Vec2 position) override;
    void End(Vec2 position) override;
};

/// Fills, with a burst where the finger lifts.
class StateFill final : public PaintingState<PaintingInputFillController> {
protected:
    void End(Vec2 position) override;
};

/// Takes no input.
class StateDisabled final : public Component {};

}  // namespace TL::World::CreativeColoring
