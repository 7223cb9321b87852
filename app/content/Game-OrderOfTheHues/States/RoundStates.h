#pragma once

#include "app/content/Game-OrderOfTheHues/States/StateBase.h"

namespace TL::World::GameOrderOfTheHues {

/// Waits for the round's characters.
class StateSetup final : public StateBase {
protected:
    void OnEnable() override;
    void OnDisable() override { _data->Event_CharactersLoaded.Unbind(*this); }
};

/// Sets the next round up, and pauses while the wheel settles.
class StateReset final : public StateBase {
protected:
    void OnEnable() override;
};

}  // namespace TL::World::GameOrderOfTheHues
