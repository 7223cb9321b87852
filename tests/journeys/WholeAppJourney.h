#pragma once

#include <string>

#include "app/core/Data/DataConfigs/DataConfigPathway.h"
#include "tests/journeys/HubJourney.h"

namespace Testing {

/// Set by `scripts/soak`: the monkeys, the fault sweep and the seeds of the records then run at their full length.
bool IsSoaking();

/// A journey that goes by what is on screen, so that it can carry on from wherever the app has got to.
class WholeAppJourney : public HubJourney {
protected:
    static std::shared_ptr<DataConfigPathway> PathwayRecord(CharacterType colour);
    /// The order in which a child meets the Tintlings.
    static std::vector<CharacterType> AllPathways();

    void Press(const std::string& button);
    /// From the title, until the grown-ups' area has been asked for.
    void PassGate();

    /// Plays games to their end, opens presents and watches videos, until the app waits for the child to choose
    /// something: on the title, on a hub, in the archive or in the grown-ups' area.
    void PlayOn();
    /// Visits a place of the hub on screen, and plays on.
    void Finish(const std::string& place);
    /// Closes whatever is open and takes back buttons until the title can be played from. Throws at a dead end.
    void ReturnToTitle();

private:
    bool IsWaitingForAChoice() const;
    bool IsOnTitle() const;
};

}  // namespace Testing
