
#include "app/core/Data/ActivityData.h"
#include "app/core/Data/DataConfigs/Records.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/scene/SceneTree.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/PlaySortingExpress.h"
#include "tests/journeys/SoundLog.h"

namespace Testing {
namespace {

using namespace TL;
using namespace Sorting;

const std::vector<std::string> Records{"sorting-red",    "sorting-blue",     "sorting-green", "sorting-purple",
                                       "sorting-violet", "sorting-white",    "sorting-grey",  "sorting-pink",
                                       "sorting-brown",  "sorting-deepblue", "sorting-lime"};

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

    static Vec2 Where(const DraggableItem& item) { return item.GetObject().ToWorld({0, 0}); }
};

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
        EXPECT_EQ(App().Scenes().FindAll<DraggableItem>().size(), count) << "the last round's load is still aboard";
        layouts.push_back(ItemsOnPlatform()[0]->GetObject().Parent()->Parent()->_name);
        EXPECT_FALSE(Completed("sorting-purple"));
        SortRound(*_driver);
    }
    _driver->AwaitScene("Title");

    EXPECT_EQ(layouts, (std::vector<std::string>{"Layout-01", "Layout-00", "Layout-01"}));
    EXPECT_EQ(sounds.Requested("vo/sorting/explainer"), 1);
    EXPECT_EQ(sounds.Requested("vo/sorting/encourage"), 2);
    EXPECT_EQ(sounds.Requested("vo/sorting/end-of-game"), 2);
    EXPECT_EQ(rewards, 1);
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
    const std::vector<std::vector<std::string>> wrongDrops{
        {TargetOf(item), TargetOf(CarriageFor(*items[1]))},
        {TargetOf(item), TargetOf(CarriageFor(item)), sky},
        {TargetOf(item), TargetOf(item)},
    };
    for (const auto& route : wrongDrops) {
        _driver->Drag(route);
        _driver->Wait(0.3f);
        EXPECT_EQ(ItemsOnPlatform().size(), 3u);
        EXPECT_EQ(Where(item), home);
    }

    // Beside, above and below the picture, which is 3 units wide and 2.2 high.
    const Vec2 misses[]{{2.1f, 0}, {0, 2.3f}, {0, -1.7f}};
    for (int i = 0; i < 3; ++i) _driver->Drag({TargetOf(*items[i]), TargetOf(CarriageFor(*items[i]), misses[i])});
    EXPECT_TRUE(_driver->InState("State-RoundComplete"));
}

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
    EXPECT_EQ(Where(*items[1]), otherHome);
    EXPECT_EQ(ItemsOnPlatform().size(), 3u);

    _driver->Up(1);
    EXPECT_EQ(ItemsOnPlatform(), (std::vector{items[1], items[2]}));
}

TEST_F(SortingExpressJourney, AQuickTapAfterARightDropIsNotCounted) {
    Start();
    Enter("sorting-red");
    const auto items = ItemsOnPlatform();
    for (int i = 0; i < 2; ++i) {
        _driver->Drag({TargetOf(*items[i]), TargetOf(CarriageFor(*items[i]))});
        _driver->Down(0, TargetOf(*items[2]));
        _driver->Up(0);
        _driver->Wait(0.3f);
    }
    EXPECT_EQ(ItemsOnPlatform(), std::vector{items[2]});
    EXPECT_TRUE(_driver->InState("State-GameInteraction"));
}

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

    Enter("sorting-blue");
    PlaySortingExpress(*_driver);
    EXPECT_TRUE(Completed("sorting-blue"));
}

TEST_F(SortingExpressJourney, TheTitlesTrainFallsBackWithoutASortingRecord) {
    for (const char* leftBehind : {"", "mixing-green"}) {
        Start();
        App().Shared<World::ActivityData>().SetAssetReference(leftBehind);
        _driver->AwaitObject("Button-Train");
        _driver->Tap("Button-Train");
        _driver->AwaitScene(SceneName);
        PlaySortingExpress(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(Completed("sorting-red"));
    }
    EXPECT_EQ(Logged("[State-LoadData]: Data Config has not been found!"), 2);
}

TEST_F(SortingExpressJourney, EveryRecordCanBeFinishedWithLoadsInAnyOrder) {
    // Each `--gtest_repeat` under `--gtest_shuffle` plays other rounds.
    _options.seed = 1 + (GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0);
    _options.size = {1024, 768};
    Start();
    App().Assets()._faults.shuffleCompletions = true;
    for (const std::string& record : Records) {
        SCOPED_TRACE(record);
        Enter(record);
        PlaySortingExpress(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(Completed(record));
    }
}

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
        App().Shared<ProfileData>().ClearPendingReward();
        int failures = 0;
        App().Assets()._faults.failLoad = [&, prefix = address](const std::string& asked) {
            return asked.starts_with(prefix) && ++failures;
        };
        _driver->Open("sorting-red");
        _driver->Await("the game", [&] { return _driver->InScene(SceneName); });
        PlaySortingExpress(*_driver);
        _driver->AwaitScene("Title");
        App().Assets()._faults = {};
        EXPECT_GT(failures, 0);
        EXPECT_EQ(App().Shared<ProfileData>().hasPendingReward(), finishes);
        TakeErrors("");
    }
}

TEST_F(SortingExpressJourney, TriesAgainWhenTheWayBackFailsToLoad) {
    Start();
    Enter("sorting-red");
    App().Assets()._faults.failLoad = [hasFailed = false](const std::string& asked) mutable {
        return asked == "Title" && !std::exchange(hasFailed, true);
    };
    PlaySortingExpress(*_driver);
    _driver->AwaitScene("Title");
    EXPECT_TRUE(TakeErrors(""));
}

TEST_F(SortingExpressJourney, TheFallbackStandsInForARecordThatFailsToLoad) {
    Start();
    App().Assets()._faults.failLoad = [](const std::string& asked) { return asked == "sorting-blue"; };
    Enter("sorting-blue");
    PlaySortingExpress(*_driver);
    EXPECT_TRUE(App().Shared<ProfileData>().HasCompletedPathwayActivity("sorting-red"));
    EXPECT_TRUE(TakeErrors("sorting-blue") && TakeErrors("Game Config failed to load!"));
}

TEST_F(SortingExpressJourney, AnUnplayableRecordIsReportedAndLeft) {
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
        const std::string address = fmt::format("bad-{}", ++number);
        const std::string text = fmt::format(
            R"({{"type": "GameSortingExpress", "id": "{}", "sceneAssetReference": "Game-SortingExpress",
                 "trainDriver": "Tintling-Red", "sortingExpressRounds": [{}]}})",
            id, round ? fmt::format(R"({{"hue01": "Red", {}}})", round) : "");
        App().Assets().Register(address, [=] { return World::ReadRecord(JsonNode::FromText(text, address), address); });
        _driver->Open(address);
        _driver->AwaitLog("Tintling has Loaded!");
        _driver->AwaitScene("Title");
        EXPECT_TRUE(TakeErrors(fmt::format("records/{}.json: {}", address, problem))) << problem;
    }
}

TEST_F(SortingExpressJourney, CanBeFinishedAfterRandomTouches) {
    Start();
    Enter("sorting-lime");
    _driver->Find("Button-Back")->SetActive(false);
    _driver->Monkey(60, [&] { EXPECT_LE(std::ranges::count_if(ItemsOnPlatform(), &DraggableItem::IsCarried), 1); });
    PlaySortingExpress(*_driver);
    EXPECT_TRUE(Completed("sorting-lime"));
}

}  // namespace
}  // namespace Testing
