#pragma once

#include "app/content/Game-ColourMixing/Vats/ColourMixingVatName.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::ColourMixing {

/// How the paint moves in every tank and pipe.
class ColourMixingVat_Animation final : public DataAsset {
public:
    static constexpr float UPDATE_TANK_TIMING = 1.5f;
    static constexpr float PIPE_FILL_TIMING = 1;
    static constexpr float PIPE_EMPTY_POSITION = 1.4f;
    static constexpr float PIPE_EMPTY_TIMING = 1;
    static constexpr float MIX_ANIMATION_SCALE = 1;
    static constexpr float MIX_ANIMATION_FILL_TIMING = 2;
    static constexpr float MIX_ANIMATION_END_POSITION = 45.5f;
    static constexpr float MIX_ANIMATION_MIX_TIMING = 1.5f;
    static constexpr float PIPE_FILL_SCALE = 1;

    GameEvent_Void* _mixAnimationCompleteEvent = nullptr;
    GameEvent_Void* _addMoreAnimationCompleteEvent = nullptr;

    /// `newLevel` runs from 0 to 100.
    void UpdateFillLevel(int newLevel, Object& tankColourPivot) const;
    void FillPipe(Object& pipeColourPivot) const;
    /// The last of the paint slides on into the centre vat.
    void EmptyPipe(Object& pipeColourPivot, ColourMixingVatName vatName) const;
    /// The pivot holds a long strip of paint, which rises in the tank and then streams past its window.
    void MixAnimation(Object& mixAnimationPivot) const;
    void AddMoreAnimation(Object& addMoreAnimationPivot) const;
};

}  // namespace TL::World::Game::ColourMixing
