/*
 * Holds the game at the two points where a round has to wait.
 */
#include "app/content/Game-OrderOfTheHues/States/RoundStates.h"

namespace TL::World::GameOrderOfTheHues {

void StateSetup::OnEnable() {
    // The characters may have loaded before this state is entered, and then no event would come.
    if (_data->hasLoadedCharacters()) {
        Continue();
    } else {
        _data->Event_CharactersLoaded.Bind(*this, &StateSetup::Continue);
    }
}

void StateReset::OnEnable() {
    constexpr float pause = 2;
    _data->NextRound();
    CallAfter(pause, &StateReset::Continue);
}

}  // namespace TL::World::GameOrderOfTheHues
