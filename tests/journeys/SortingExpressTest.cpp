
/*
 * Runs the sorting game inside the whole app, from opening a record to the return to the title.
 * The tests touch items and carriages through the helpers of PlaySortingExpress and read the
 * outcome from the shared profile, the sound log and the error log. One group covers what fingers
 * can do, and another breaks loads or records and expects the child to get back to the title or to
 * a playable game. Faults are set on the running app, so they have to follow Start().
 */
#include "app/content/Game-SortingExpress/Data/SortingExpressAssets.h"
#include "app/core/Data/ActivityData.h"
#include "app/core/Data/DataConfigs/Records.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "core/AudioManager/AudioConfig.h"
#include "engine/scene/SceneTree.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/PlayOrderOfTheHues.h"
#include "tests/journeys/PlaySortingExpress.h"
#include "tests/journeys/SoundLog.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

using namespace TL;
using namespace Sorting;

class SortingExpressJourney : public Journey {
protected:
    void Enter(const std::string& record) {
        _driver->Open(record);
        _driver->AwaitScene(SceneName);
        _driver->AwaitState("State-GameInteraction");
    }

    static bool Completed(const std::string& label) {
        return App().Shared<ProfileData>().HasCompletedPathwayActivity(label);
    }

    // This is the same point that TargetOf aims at, kept as a vector so that positions before and
    // after a drag can be compared.
    static Vec2 Where(const DraggableItem& item) { return item.GetObject().ToWorld({0, 0}); }
};

// Plays three rounds of 3, 6 and 9 items and checks that completion and reward are reported at the
// end and not between rounds.
TEST_F(SortingExpressJourney, IsPlayedToTheEndAndReportedOnce) {
    Start();
    SoundLog sounds;
    int rewards = 0;
    Listen(_driver->Find("Audio Manager")->Create("Rewards"), App().Shared<ProfileChannels>().releaseReward, *this,
           [&] { ++rewards; });

    Enter("sorting-purple");
    std::vector<std::string> layouts;
    for (const std::size_t count : {3, 6, 9}) {
        _driver->AwaitState("State-GameInteraction");
        EXPECT_EQ(ItemsOnPlatform().size(), count);
        // ItemsOnPlatform() leaves out items inside carriages and FindAll doesn't, so equal counts
        // mean that no sorted item remains from the round before.
        EXPECT_EQ(App().Scenes().FindAll<DraggableItem>().size(), count) << "the last round's load is still aboard";
        layouts.push_back(ItemsOnPlatform()[0]->GetObject().Parent()->Parent()->_name);
        EXPECT_FALSE(Completed("sorting-purple"));
        if (count == 6) {
            // A wrong drop, then a second finger that carries nothing while the first sorts.
            const auto items = ItemsOnPlatform();
            // Some item must belong to another carriage than the first item does; its carriage
            // then serves as the wrong target.
            const auto* unlike = *std::ranges::find_if(
                items, [&](const DraggableItem* each) { return &CarriageFor(*each) != &CarriageFor(*items[0]); });
            _driver->Drag({TargetOf(*items[0]), TargetOf(CarriageFor(*unlike))});
            _driver->Wait(0.3f);
            EXPECT_EQ(ItemsOnPlatform().size(), count);
            _driver->Down(0, TargetOf(*items[0]));
            // Finger 1 lands on a second item while finger 0 holds the first. Lifting finger 1
            // must change nothing, and lifting finger 0 sorts one item, which leaves 5 of 6.
            _driver->Down(1, TargetOf(*items[1]));
            _driver->Move(0, TargetOf(CarriageFor(*items[0])));
            _driver->Up(1);
            _driver->Up(0);
            EXPECT_EQ(ItemsOnPlatform().size(), count - 1);
        }
        SortRound(*_driver);
    }
    _driver->AwaitScene("Title");

    // The seed chooses the layouts, so this list holds for the seed the journey runs with.
    EXPECT_EQ(layouts, (std::vector<std::string>{"Layout-01", "Layout-00", "Layout-01"}));
    EXPECT_EQ(sounds.Requested("vo/sorting/explainer"), 1);
    EXPECT_EQ(sounds.Requested("vo/sorting/encourage"), 2);
    EXPECT_EQ(sounds.Requested("vo/sorting/end-of-game"), 2);
    EXPECT_EQ(rewards, 1);
    // The profile is read after another start, so completion and pending reward must have been
    // stored.
    Start();
    EXPECT_TRUE(Completed("sorting-purple"));
    EXPECT_TRUE(App().Shared<ProfileData>().hasPendingReward());
}

TEST_F(SortingExpressJourney, TakesNearMissesAndPutsWrongDropsBack) {
    Start();
    Enter("sorting-red");
    const auto items = ItemsOnPlatform();
    const DraggableItem& item = *items[0];
    const Vec2 home = Where(item);
    const std::string sky = "0.5,0.02";
    // The routes end on another item's carriage, in the sky after passing over the right carriage,
    // and back on the item itself. The first is wrong only as long as the first two items differ
    // in colour.
    const std::vector<std::vector<std::string>> wrongDrops{
        {TargetOf(item), TargetOf(CarriageFor(*items[1]))},
        {TargetOf(item), TargetOf(CarriageFor(item)), sky},
        {TargetOf(item), TargetOf(item)},
    };
    for (const auto& route : wrongDrops) {
        _driver->Drag(route);
        _driver->Wait(0.3f);
        EXPECT_EQ(ItemsOnPlatform().size(), 3u);
        // The item must be back at exactly its old place, not merely near it, once the 0.3 seconds
        // are over.
        EXPECT_EQ(Where(item), home);
    }

    // Beside, above and below the picture, which is 3 units wide and 2.2 high.
    const Vec2 misses[]{{2.1f, 0}, {0, 2.3f}, {0, -1.7f}};
    // The offsets count from TargetOf's drop point at (0, 1.2) in the carriage, so {0, 2.3} aims
    // at a height of 3.5 and {0, -1.7} at -0.5. All three drops have to be accepted for the round
    // to end.
    for (int i = 0; i < 3; ++i) _driver->Drag({TargetOf(*items[i]), TargetOf(CarriageFor(*items[i]), misses[i])});
    EXPECT_TRUE(_driver->InState("State-RoundComplete"));
}

// Three fingers are down: 0 rests in a corner, 1 holds the first item, and 2 tries to take the
// second one as well.
TEST_F(SortingExpressJourney, OnlyTheFingerThatPickedAnItemUpCarriesIt) {
    Start();
    Enter("sorting-red");
    const auto items = ItemsOnPlatform();
    const Vec2 otherHome = Where(*items[1]);

    _driver->Down(0, "0.95,0.95");  // A resting wrist.
    _driver->Down(1, TargetOf(*items[0]));
    _driver->Down(2, TargetOf(*items[1]));
    _driver->Move(2, TargetOf(CarriageFor(*items[1])));
    _driver->Move(1, TargetOf(CarriageFor(*items[0])));
    _driver->Up(2);
    _driver->Up(0);
    // Finger 2 has dragged to the right carriage and let go, yet its item must not have moved.
    // Lifting finger 0 must not drop what finger 1 carries.
    EXPECT_EQ(Where(*items[1]), otherHome);
    // The carried item is among the three, as it joins a carriage only when it is dropped.
    EXPECT_EQ(ItemsOnPlatform().size(), 3u);

    _driver->Up(1);
    EXPECT_EQ(ItemsOnPlatform(), (std::vector{items[1], items[2]}));
}

TEST_F(SortingExpressJourney, AQuickTapAfterARightDropIsNotCounted) {
    Start();
    Enter("sorting-red");
    const auto items = ItemsOnPlatform();
    // Two of the three items are sorted, so the round stays open and the third is still there to
    // be tapped.
    for (int i = 0; i < 2; ++i) {
        _driver->Drag({TargetOf(*items[i]), TargetOf(CarriageFor(*items[i]))});
        // Contacts are looked at again only after the next touch has been dispatched: the drop must clear the claim.
        EXPECT_FALSE(
            App().Shared<TL::World::Game::SortingExpress::SortingExpressAssets>().itemOverCorrectCarriage.Value())
            << "the carriage's claim outlives the drop";
        // The tap presses and lifts without moving. If the carriage's claim from the last drop
        // were still up, this item would be counted as sorted too.
        _driver->Down(0, TargetOf(*items[2]));
        _driver->Up(0);
        _driver->Wait(0.3f);
    }
    EXPECT_EQ(ItemsOnPlatform(), std::vector{items[2]});
    EXPECT_TRUE(_driver->InState("State-GameInteraction"));
}

// Finger 1 holds an item over its carriage while the back button is tapped, and is lifted only
// after the scene has gone.
TEST_F(SortingExpressJourney, LeavingInMidDragReportsNothingAndSpoilsNothing) {
    Start();
    Enter("sorting-blue");
    const DraggableItem& item = *ItemsOnPlatform()[0];
    _driver->Down(1, TargetOf(item));
    _driver->Move(1, TargetOf(CarriageFor(item)));
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Title");
    _driver->Up(1);
    EXPECT_FALSE(Completed("sorting-blue"));
    EXPECT_FALSE(SoundLog::IsPlaying("vo/sorting/"));

    // Entering the same record again must give a game that can be completed, with nothing left
    // over from the abandoned drag.
    Enter("sorting-blue");
    PlaySortingExpress(*_driver);
    EXPECT_TRUE(Completed("sorting-blue"));
}

TEST_F(SortingExpressJourney, TheTitlesTrainFallsBackWithoutASortingRecord) {
    // On a new profile, after a game of another kind, and with a record of another kind left behind.
    const std::function<void()> beforehand[] = {
        [] {},
        [&] {
            _driver->Open("hues-yellow");
            _driver->AwaitScene(HuesScene);
            PlayOrderOfTheHues(*_driver);
            _driver->AwaitScene("Title");
        },
        [] { App().Shared<World::ActivityData>().SetAssetReference("mixing-green"); },
    };
    // Each setup runs after its own start, and the train button must then lead to sorting-red
    // whatever the setup left in the activity data.
    for (const auto& before : beforehand) {
        Start();
        before();
        std::string completed;
        // The listener lives in the lasting scene because the title gives way to the game before
        // the completion is raised.
        Listen(App().Scenes().LastingScene().Create("Ear"), App().Shared<ProfileChannels>().activityCompleted, *this,
               [&](const std::string& label) { completed = label; });
        _driver->AwaitObject("Button-Train");
        _driver->Tap("Button-Train");
        _driver->AwaitScene(SceneName);
        PlaySortingExpress(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_EQ(completed, "sorting-red");
    }
    // The log is counted across all the starts, one message for each of the three setups.
    EXPECT_EQ(Logged("[State-LoadData]: Data Config has not been found!"), 3);
}

/// The parameter is the seed, which chooses the items, the layouts and the order in which loads complete.
class SortingExpressSeeds : public SortingExpressJourney, public ::testing::WithParamInterface<int> {};

TEST_P(SortingExpressSeeds, EveryRecordCanBeFinishedWithLoadsInAnyOrder) {
    _options.seed = GetParam();
    _options.size = {1024, 768};
    Start();
    App().Assets()._faults.shuffleCompletions = true;
    int played = 0;
    // The records come from the library's own list, so a new sorting record is played here without
    // being named.
    for (const std::string& record : App().Assets().List("records")) {
        if (!record.starts_with("sorting-")) continue;
        SCOPED_TRACE(record);
        ++played;
        Enter(record);
        PlaySortingExpress(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(Completed(record));
    }
    // The count guards against a loop that finds no records and passes without playing. It has to
    // change when a sorting record is added or removed.
    EXPECT_EQ(played, 11);
}

// The end of the range is excluded: a normal run uses seeds 1 and 2, a soak run 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, SortingExpressSeeds, ::testing::Range(1, IsSoaking() ? 21 : 3),
                         ::testing::PrintToStringParamName());

// Breaks one kind of load at a time and expects the title to be reached each time. Missing sounds
// must still let the game be finished and earn its reward, while a missing record, driver or item
// picture ends it without one.
TEST_F(SortingExpressJourney, NoFailedLoadStrandsTheChild) {
    const struct {
        std::string address;
        bool finishes;
    } cases[]{{"sorting-red", false},
              {"Tintling-Red", false},
              {"sorting-item/apple", false},
              {"sorting-item/balloon", false},
              {"vo/sorting/", true},
              {"audio/vo/sorting/", true},
              {"sfx/", true}};
    for (const auto& [address, finishes] : cases) {
        SCOPED_TRACE(address);
        Start();
        // A reward won in an earlier case would still be pending after the restart and would spoil
        // the check at the end.
        App().Shared<ProfileData>().ClearPendingReward();
        int failures = 0;
        App().Assets()._faults.failLoad = [&, prefix = address](const std::string& asked) {
            // The counter rises only for addresses with the prefix, and its new value is never
            // zero, so each of those loads fails.
            return asked.starts_with(prefix) && ++failures;
        };
        _driver->Open("sorting-red");
        // Enter() would wait for a round to begin, which a game with a missing piece may never do.
        // Being in the scene is enough here, as PlaySortingExpress copes with a round or a
        // departure.
        _driver->Await("the game", [&] { return _driver->InScene(SceneName); });
        PlaySortingExpress(*_driver);
        _driver->AwaitScene("Title");
        App().Assets()._faults = {};
        // Without a load that really failed, the case would prove nothing.
        EXPECT_GT(failures, 0);
        EXPECT_EQ(App().Shared<ProfileData>().hasPendingReward(), finishes);
        TakeErrors("");
    }
}

TEST_F(SortingExpressJourney, TriesAgainWhenTheWayBackFailsToLoad) {
    Start();
    Enter("sorting-red");
    App().Assets()._faults.failLoad = [hasFailed = false](const std::string& asked) mutable {
        // The first request for the title finds hasFailed false, sets it and fails; later ones
        // find it true and go through. Other addresses stop at the comparison and leave the flag
        // alone.
        return asked == "Title" && !std::exchange(hasFailed, true);
    };
    PlaySortingExpress(*_driver);
    _driver->AwaitScene("Title");
    EXPECT_TRUE(TakeErrors(""));
}

// The game opened as sorting-blue is played with the fallback's data, so it is sorting-red that
// counts as completed.
TEST_F(SortingExpressJourney, TheFallbackStandsInForARecordThatFailsToLoad) {
    Start();
    App().Assets()._faults.failLoad = [](const std::string& asked) { return asked == "sorting-blue"; };
    Enter("sorting-blue");
    PlaySortingExpress(*_driver);
    EXPECT_TRUE(App().Shared<ProfileData>().HasCompletedPathwayActivity("sorting-red"));
    EXPECT_TRUE(TakeErrors("sorting-blue") && TakeErrors("Game Config failed to load!"));
}

TEST_F(SortingExpressJourney, AnUnplayableRecordIsReportedAndLeft) {
    // Each row spoils one thing and names the message it must cause. Counts of 4 and 12 are
    // refused outright, whereas 9 is an accepted count that fails because two item references
    // cannot share it evenly.
    const struct {
        const char* id;
        const char* round;
        const char* problem;
    } cases[]{
        {"Mauve", R"("hue02": "Blue", "hue03": "Green", "numberOfItems": 3, "itemReferences": ["a"])", "id is not"},
        {"Green", R"("numberOfItems": 4, "itemReferences": ["a"])", "sortingExpressRounds[0].numberOfItems is not"},
        {"Green", R"("numberOfItems": 12, "itemReferences": ["a"])", "sortingExpressRounds[0].numberOfItems is not"},
        {"Green", R"("numberOfItems": 9, "itemReferences": ["a", "b"])",
         "sortingExpressRounds[0].numberOfItems does not divide"},
        {"Green", R"("numberOfItems": 3)", "sortingExpressRounds[0].itemReferences is empty"},
        {"Green", R"("hue02": "Red", "numberOfItems": 3, "itemReferences": ["a"])",
         "sortingExpressRounds[0].hue01 is the colour of two"},
        // Red and blue stand before yellow, and red is taken.
        {"Yellow", R"("numberOfItems": 3, "itemReferences": ["a"])", "sortingExpressRounds[0].hue03 is random"},
        {"Green", nullptr, "sortingExpressRounds is empty"},
    };
    Start();
    int number = 0;
    for (const auto& [id, round, problem] : cases) {
        // A fresh address for each row, bad-1, bad-2 and so on, keeps the registrations apart and
        // lets the error be matched to its row.
        const std::string address = fmt::format("bad-{}", ++number);
        // Doubled braces are literal ones for the formatter. Each round gets "hue01": "Red" in
        // front of the row's text, which is why a row with "hue02": "Red" clashes; a null round
        // leaves the list empty.
        const std::string text = fmt::format(
            R"({{"type": "GameSortingExpress", "id": "{}", "sceneAssetReference": "Game-SortingExpress",
                 "trainDriver": "Tintling-Red", "sortingExpressRounds": [{}]}})",
            id, round ? fmt::format(R"({{"hue01": "Red", {}}})", round) : "");
        // The loader copies the text and address, since it has to outlive this pass of the loop.
        App().Assets().Register(address, [=] { return World::ReadRecord(JsonNode::FromText(text, address), address); });
        _driver->Open(address);
        _driver->AwaitLog("Tintling has Loaded!");
        _driver->AwaitScene("Title");
        EXPECT_TRUE(TakeErrors(fmt::format("records/{}.json: {}", address, problem))) << problem;
    }
}

TEST_F(SortingExpressJourney, AnEndLineWithNoClipsIsReportedAndLeft) {
    Start();
    const std::string line = "vo/sorting/end-of-game";
    // The line's address now yields a config with an empty clip list, while the record itself
    // stays valid.
    App().Assets().Register(line, [=] {
        return Kelvara::Audio::AudioConfig::FromJson(
            JsonNode::FromText(R"({"group": "VO", "audioReferences": []})", line));
    });
    _driver->Open("sorting-red");
    _driver->AwaitScene("Title");
    EXPECT_TRUE(TakeErrors("audio/vo/sorting/end-of-game.json: audioReferences is empty"));
    TakeErrors("");
}

TEST_F(SortingExpressJourney, CanBeFinishedAfterRandomTouches) {
    Start();
    int completions = 0;
    Listen(App().Scenes().LastingScene().Create("Ear"), App().Shared<ProfileChannels>().activityCompleted, *this,
           [&](const std::string&) { ++completions; });
    Enter("sorting-lime");
    // The fourth argument recognises the end of a game and the last one is a check on the state of
    // play: however the touches fall, at most one item may be carried.
    const int won = MonkeyIn(
        "sorting-lime", SceneName, IsSoaking() ? 600 : 60, [&] { return _driver->InState("State-EndOfGame"); },
        [&] { EXPECT_LE(std::ranges::count_if(ItemsOnPlatform(), &DraggableItem::IsCarried), 1); });
    // Games finished by chance must each have been reported once, or the count after the final
    // game would mean nothing.
    ASSERT_EQ(completions, won);
    PlaySortingExpress(*_driver);
    _driver->AwaitScene("Title");
    EXPECT_EQ(completions, won + 1);
}

}  // namespace
}  // namespace Testing
