/*
 * Holds the distances and timings of the vat levers, and the events that tell when a lever has
 * come out or gone in. Callers pass the box and stick each time.
 */
#pragma once

#include "app/content/Game-ColourMixing/Controls/LeverMotion.h"
#include "app/content/Game-ColourMixing/Vats/ColourMixingVatName.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::ColourMixing {

/// How the vats' levers move. The left one mirrors the right.
class Lever_Animation final : public DataAsset, public LeverMotion {
public:
    // The slide covers the 0.6 between these two, measured outwards on either side.
    static constexpr float BOX_OUT_POSITION = 0.95f;
    static constexpr float BOX_IN_POSITION = 0.35f;
    static constexpr float STICK_WIGGLE_ROTATION = -15;
    static constexpr float STICK_WIGGLE_TIMING = 0.15f;

    GameEvent_Void* _leverRevealedEvent = nullptr;
    GameEvent_Void* _leverHiddenEvent = nullptr;

    void ShowLever(Object& box, Object& stick, ColourMixingVatName vatName);
    void HideLever(Object& box, Object& stick, ColourMixingVatName vatName);
    void Wiggle(Object& stick) const;
};

}  // namespace TL::World::Game::ColourMixing
