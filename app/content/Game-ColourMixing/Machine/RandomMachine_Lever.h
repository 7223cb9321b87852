/*
 * Declares the random machine's lever, which gets its movement from `LeverMotion` and adds the
 * collider, the tap handler and the link to the machine that it sets going.
 */
#pragma once

#include "app/content/Game-ColourMixing/Controls/LeverMotion.h"
#include "app/core/Utils/SharedValues.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerEvents.h"

namespace TL::World::Game::ColourMixing {

class RandomMachine_Controller;

/// Sets the random machine spinning.
class RandomMachine_Lever final : public Component, public IPointerHandler, public LeverMotion {
public:
    static constexpr float BOX_OUT_POSITION = 1.25f;
    static constexpr float BOX_IN_POSITION = 0.5f;

    Ref<Object> _box;
    Ref<Object> _stick;
    Ref<Collider2D> _collider;
    Ref<RandomMachine_Controller> _randomMachine;
    // The scene gives the lever the same flag as the game's buttons, so clearing it on a pull
    // concerns them too.
    BoolSO* _interactionIsEnabled = nullptr;

    /// It takes taps once it is fully out.
    void OnShowRandomMachineLever(bool show);
    void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace TL::World::Game::ColourMixing
