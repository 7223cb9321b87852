#include <iostream>
#include <map>

#include "app/core/Data/Rewards/RewardData.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

/// The parameter is the seed, which also chooses the profile, the screen and the network.
class Monkey : public WholeAppJourney, public ::testing::WithParamInterface<int> {
protected:
    void StartForSeed(int seed) {
        constexpr Vec2i screens[] = {{1280, 720}, {1024, 768}, {1600, 720}};
        _options.seed = seed;
        _options.year = 2030;
        _options.size = screens[seed % 3];
        if (seed % 5 == 0) _options.network = Network::Offline;
        Start();
        App().Assets()._faults.shuffleCompletions = seed % 2 == 0;
        if (seed % 4 != 1) UnlockEverything();
    }

    static void UnlockEverything() {
        const auto colours = AllPathways();
        for (const CharacterType colour : colours) {
            Profile().SavePathwayVisited(colour);
            Profile().SavePathwayUnlocked(colour);
        }
        for (const auto reward : EnumValues<ProfileProgressRewards>()) Profile().SaveProgressReward(reward);
        for (int prop = 0; prop < 15; ++prop) App().Shared<RewardData>().UnlockReward();
    }

    /// From the title, by touch: to the archive, behind the gate, or to a place on a hub.
    void LeadSomewhere(int errand) {
        if (errand % 10 == 4) return PassGate();
        const auto& known = Profile().GetUnlockedCharacters();
        if (known.size() > 10) Profile().SaveCurrentPathway(known[App().Random().Int(0, int(known.size()))]);
        Press("Button-Play");
        PlayOn();
        if (errand % 10 == 2) return Press("Button-Archive");

        // The kind of place that has had the fewest turns.
        auto places = Hub().itemLocations;
        std::erase_if(places, [](const auto& place) { return !place->isVisible(); });
        std::ranges::reverse(places);
        const auto place = std::ranges::min(places, {}, [&](const auto& each) { return _turns[each->contentType()]; });
        ++_turns[place->contentType()];
        _driver->Visit(place->dataConfigAssetReference().Address());
        _driver->Await("the place to answer", [&] { return !_driver->InState("State-UserControl") || HasControl(); });
    }

    void Roam(float seconds) {
        _driver->Monkey(seconds, [&] {
            if (App().FrameNumber() % 60 == 0) ++_secondsIn[_driver->Scenes().back()];
        });
    }

    std::map<ContentType, int> _turns;
    std::map<std::string, int> _secondsIn;
};

// Left alone, a monkey stays near where it began: it seldom waits for a walk to end, and hardly ever passes the gate.
// So between its spells it is taken back to the title, and let loose somewhere else.
TEST_P(Monkey, BreaksNothingAndCanAlwaysGetBackToTheTitle) {
    StartForSeed(GetParam());
    const int spells = IsSoaking() ? 20 : 6;
    for (int spell = 0; spell < spells; ++spell) {
        if (spell > 0) LeadSomewhere(spell);
        Roam(IsSoaking() ? 90 : 40);
        ReturnToTitle();
    }
    for (const auto& [scene, seconds] : _secondsIn) std::cout << seconds << " s in " << scene << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1, IsSoaking() ? 21 : 3), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
