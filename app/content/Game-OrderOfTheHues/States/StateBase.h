#pragma once

#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesData.h"

namespace TL::World::GameOrderOfTheHues {

/// A state acts when its object is enabled, and leaves by `Continue`.
class StateBase : public Component {
public:
    OrderOfTheHuesData* _data = nullptr;
    State _nextState = State::Intro;

    /// Does nothing once the state has been left: a line that ends late must not throw the game back.
    virtual void Continue() {
        if (IsActiveAndEnabled()) _data->SetState(_nextState);
    }
};

}  // namespace TL::World::GameOrderOfTheHues
