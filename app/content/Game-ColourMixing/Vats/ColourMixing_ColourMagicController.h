#pragma once

#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::ColourMixing {

/// Tells the game that the colour magic's animation has ended.
class ColourMixing_ColourMagicController final : public Component {
public:
    GameEvent_Void* _colourMagicCompleteEvent = nullptr;

    void OnColourMagicComplete() { _colourMagicCompleteEvent->Raise(); }
};

}  // namespace TL::World::Game::ColourMixing
