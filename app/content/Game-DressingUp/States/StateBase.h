#pragma once

#include "app/content/Game-DressingUp/DressingUpData.h"

namespace TL::World::GameDressingUp {

/// A state of the visit. Enabling it is its entry action.
class StateBase : public Component {
public:
    DressingUpData* _data = nullptr;
    State _nextState = State::Intro;

    virtual void Continue() { _data->SetState(_nextState); }
};

}  // namespace TL::World::GameDressingUp
