/*
 * Plays the wheel game by touch, from the title or a hub, and checks what the child sees and hears
 * and what the profile is told. A test starts the app, opens a record, waits for a turn and drags
 * Tintlings to their segments, mostly through the fixture's helpers. Results are read from the
 * live scene, from the sounds requested and from the profile's events. The failure tests arm a
 * fault in the running app just before the load it should hit, so each comes after `Start`. The
 * later tests repeat whole games with other seeds, shuffled loads and random touches.
 */
#include "app/content/Game-OrderOfTheHues/DraggableTintling.h"
#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesData.h"
#include "app/content/Game-OrderOfTheHues/SegmentDropZone.h"
#include "app/core/Data/ActivityFrame.h"
#include "app/core/Data/DataConfigs/Records.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "characters/TintlingColours.h"
#include "engine/assets/AssetLibrary.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/PlayOrderOfTheHues.h"
#include "tests/journeys/SoundLog.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

using namespace TL;
using namespace TL::World;
using namespace TL::World::GameOrderOfTheHues;
using Drive::Driver;

class OrderOfTheHues : public Journey {
protected:
    void Open(const std::string& record) {
        _driver->Open(record);
        _driver->AwaitScene(HuesScene);
    }

    // Every drag that should count has to come after this. A Tintling touched in State-Reveal is
    // not even picked up, as AWrongDropGoesHomeAndANearMissCounts shows.
    void AwaitTurn() {
        _driver->AwaitState("State-Interaction");
        _driver->Wait(0.6f);
    }

    void Place(CharacterType hue) { _driver->Drag({HueTintling(hue), HueSegment(hue)}); }

    // Places whatever still waits, so it also completes a round that a test has already begun by
    // hand.
    void PlayRound() {
        AwaitTurn();
        for (const CharacterType hue : WaitingHues()) Place(hue);
        _driver->AwaitState("State-Payoff");
    }

    // Can be called at any point of an open game, even at State-Reward or State-Complete when no
    // round is left. The profile must then hold the record under its own address.
    void Finish(const std::string& record) {
        PlayOrderOfTheHues(*_driver);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(App().Shared<ProfileData>().HasCompletedPathwayActivity(record));
    }

    Vec2 PositionOf(CharacterType hue) const { return _driver->Find(HueTintling(hue))->WorldPosition(); }

    /// The segments that do not show their own colour.
    static std::vector<CharacterType> BlankSegments() {
        std::vector<CharacterType> hues;
        for (const auto* zone : App().Scenes().FindAll<SegmentDropZone>()) {
            const Color own = TintlingColours::CharacterTypeToColor(zone->character());
            // The comparison is exact, so a segment whose colour is even slightly off counts as
            // blank. Zones that are inactive or disabled are left out.
            if (zone->IsActiveAndEnabled() && zone->_innerSprite->_color != own) hues.push_back(zone->character());
        }
        return hues;
    }

    /// Fails the next load of `address`.
    static void FailOnce(std::string address) {
        // The flag lives in the lambda, and the address is compared first, so loads of other
        // addresses do not use it up. With "hues-red", a load of "Draggable-Red" passes, the first
        // "hues-red" fails and the second passes. Calling `FailOnce` again installs a fresh flag.
        App().Assets()._faults.failLoad = [address, failed = false](const std::string& asked) mutable {
            return asked == address && !std::exchange(failed, true);
        };
    }
};

TEST_F(OrderOfTheHues, ThreeGrowingRoundsEndWithOneRewardAndTheLabel) {
    Start();
    // Both events write to one list, so that the final comparison also checks their order: the
    // reward first, then the label, and neither of them twice.
    std::vector<std::string> reports;
    Object& ear = App().Scenes().LastingScene().Create("Ear");
    auto& profile = App().Shared<ProfileChannels>();
    Listen(ear, profile.releaseReward, *this, [&] { reports.emplace_back("reward"); });
    Listen(ear, profile.activityCompleted, *this, [&](const std::string& label) { reports.push_back(label); });
    SoundLog sounds;

    Open("hues-violet");
    for (std::size_t missing = 1; missing <= 3; ++missing) {
        AwaitTurn();
        const auto waiting = WaitingHues();
        EXPECT_EQ(waiting.size(), missing);
        EXPECT_EQ(std::ranges::count(waiting, CharacterType::Violet), 1);
        // The blank segments and the waiting Tintlings must be the same hues, in whatever order
        // the two lists happen to be.
        EXPECT_TRUE(std::ranges::is_permutation(BlankSegments(), waiting));
        EXPECT_EQ(sounds.Requested(fmt::format("vo/hues/missing-{}", missing)), 1);
        if (missing == 2) {
            // A drop on the flower pot, then a second finger on the way to the right place.
            const CharacterType hue = waiting[0];
            // This drop is the single wrong one of the whole game, and accounts for the one
            // "vo/hues/fail" counted at the end.
            _driver->Drag({HueTintling(hue), "0.5,0.95"});
            _driver->Down(0, HueTintling(hue));
            _driver->Down(1, "0.5,0.8");
            // With the second finger down the Tintling does not follow this move. It catches up in
            // the 0.1 s after that finger lifts, so lifting the first finger drops it in the right
            // place and one of the two hues is left.
            _driver->Move(0, HueSegment(hue));
            _driver->Up(1);
            _driver->Wait(0.1f);
            _driver->Up(0);
            EXPECT_EQ(WaitingHues().size(), 1u);
        }
        PlayRound();
        EXPECT_TRUE(BlankSegments().empty());
    }
    _driver->AwaitState("State-Reward");
    for (const auto* character : App().Scenes().FindAll<DraggableTintling>()) {
        EXPECT_LT(glm::distance(PositionOf(character->color()), Vec2(_driver->Find("Wheel/Head")->WorldPosition())),
                  3.6f);
    }
    Finish("hues-violet");

    EXPECT_EQ(reports, (std::vector<std::string>{"reward", "hues-violet"}));
    EXPECT_EQ(sounds.Requested("vo/hues/segments-7"), 1);
    EXPECT_EQ(sounds.Requested("vo/hues/drag-one"), 1);
    // Round one has a single Tintling to drag and asks for "drag-one"; rounds two and three have
    // several, which makes two of these.
    EXPECT_EQ(sounds.Requested("vo/hues/drag-many"), 2);
    EXPECT_EQ(sounds.Requested("sfx/fanfare"), 1);
    EXPECT_EQ(sounds.Requested("vo/hues/fail"), 1);
}

TEST_F(OrderOfTheHues, AWrongDropGoesHomeAndANearMissCounts) {
    Start();
    Open("hues-violet");
    SoundLog sounds;
    _driver->AwaitState("State-Reveal");
    _driver->Wait(1);
    // The right segment is used on purpose: if the touch were accepted this early, the round would
    // be won and the rest of the test would have nothing to drag.
    Place(CharacterType::Violet);
    EXPECT_EQ(sounds.Requested("sfx/pick-up"), 0) << "picked up before its turn";

    AwaitTurn();
    const Vec2 home = PositionOf(CharacterType::Violet);
    _driver->Drag({HueTintling(CharacterType::Violet), HueSegment(CharacterType::Yellow)});
    EXPECT_EQ(PositionOf(CharacterType::Violet), home);
    EXPECT_EQ(sounds.Requested("vo/hues/fail"), 1);
    EXPECT_EQ(BlankSegments().size(), 1u);

    // The picture's own upward axis runs from the middle of the wheel through the middle of the
    // segment, so this point is in line with Violet's segment but beyond the outer edge.
    const Vec2 pastTheRim = _driver->Find("7/Segment-7/Picture")->ToWorld({0, 3.5f});
    _driver->Drag({HueTintling(CharacterType::Violet), Driver::At(pastTheRim)});
    EXPECT_TRUE(BlankSegments().empty());
    Finish("hues-violet");
}

TEST_F(OrderOfTheHues, ADropCountsOnItsSegmentAndJustOverItsBorderButNotOnTheFaceOrDeepInANeighbour) {
    // Where the finger lifts, as degrees clockwise from the middle of the Tintling's own segment and a distance from
    // the middle of the wheel, whose face reaches out to 0.82.
    struct Drop {
        float degrees, distance;
        bool counts;
    };
    const struct {
        std::string record, segment;
        CharacterType hue;
        std::vector<Drop> drops;
    } wheels[] = {
        {"hues-red", "3/Segment-1", CharacterType::Red, {{0, 0.4f, false}, {-80, 2.5f, false}, {63, 2.5f, true}}},
        {"hues-lime", "10/Segment-4", CharacterType::Lime, {{0, 0.4f, false}, {33, 2, false}, {-21, 2.5f, true}}},
    };
    for (const auto& wheel : wheels) {
        SCOPED_TRACE(wheel.record);
        Start();
        Open(wheel.record);
        AwaitTurn();
        const Object& picture = *_driver->Find(wheel.segment + "/Picture");
        for (const Drop& drop : wheel.drops) {
            SCOPED_TRACE(drop.degrees);
            // Sine comes first because the angle is measured clockwise from straight up: 0 degrees
            // gives (0, 1), and 63 degrees at distance 2.5 gives about (2.2, 1.1).
            const Vec2 at = Vec2(std::sin(glm::radians(drop.degrees)), std::cos(glm::radians(drop.degrees)));
            _driver->Drag({HueTintling(wheel.hue), Driver::At(picture.ToWorld(at * drop.distance))});
            EXPECT_EQ(BlankSegments().empty(), drop.counts);
        }
    }
}

TEST_F(OrderOfTheHues, ASecondFingerFreezesTheTintlingAndCannotDropIt) {
    Start();
    Open("hues-yellow");
    AwaitTurn();
    const auto yellow = CharacterType::Yellow;
    _driver->Down(0, HueTintling(yellow));
    _driver->Move(0, "0.5,0.8");
    const Vec2 held = PositionOf(yellow);

    _driver->Down(1, "0.5,0.8");
    _driver->Move(0, HueSegment(yellow));
    EXPECT_EQ(PositionOf(yellow), held);
    _driver->Up(1);
    // Lifting the second finger neither drops the Tintling nor moves it at once. It goes to the
    // first finger, now on the segment, only as play runs on.
    EXPECT_EQ(PositionOf(yellow), held);
    _driver->Wait(0.1f);
    EXPECT_GT(PositionOf(yellow).y, held.y + 3);

    _driver->Up(0);
    EXPECT_TRUE(BlankSegments().empty());
    Finish("hues-yellow");
}

TEST_F(OrderOfTheHues, ASuccessLineThatEndsLateDoesNotEndTheRoundAgain) {
    Start();
    Open("hues-yellow");
    Callback<> lineEnded;
    App().Shared<AudioBus>().eventPlay.Bind(*this,
                                            [&](const AssetReference& line, float, const Callback<>& done, auto&&) {
                                                // Keeps the callback of the latest success line, so
                                                // that the test can end that line itself, long after
                                                // the round has moved on.
                                                if (line.Address() == "vo/hues/success") lineEnded = done;
                                            });
    for (int round = 0; round < 3; ++round) PlayRound();
    _driver->AwaitState("State-Complete");
    // Without a callback in hand, the call below would prove nothing about a late ending.
    ASSERT_TRUE(lineEnded);
    lineEnded();
    EXPECT_TRUE(_driver->InState("State-Complete"));
    Finish("hues-yellow");
}

TEST_F(OrderOfTheHues, BackLeavesQuietlyWithoutARewardAndTheNextGameStartsAfresh) {
    Start();
    Open("hues-lime");
    PlayRound();
    // Leaves in the second round's reveal, when one round has been won but the game has not.
    _driver->AwaitState("State-Reveal");
    _driver->Tap("Button-Back");
    _driver->Await("the scene to go", [&] { return !_driver->InScene(HuesScene); });
    EXPECT_FALSE(SoundLog::IsPlaying("vo/hues/"));
    _driver->AwaitScene("Title");
    EXPECT_FALSE(App().Shared<ProfileData>().hasPendingReward());

    Open("hues-red");
    AwaitTurn();
    // One waiting hue is what a first round has. Had the round number survived from the game just
    // left, two would be waiting.
    EXPECT_EQ(WaitingHues(), std::vector{CharacterType::Red});
}

TEST_F(OrderOfTheHues, AFailedLoadReturnsTheChildAndDoesNotSpoilTheNextGame) {
    // The two loads fail at different depths: the game's own record, and then one character that
    // the record needs.
    for (const auto& [address, error] : {std::pair{"hues-red", "Game Config failed to load!"},
                                         std::pair{"Draggable-Red", "Character Failed to Load!"}}) {
        SCOPED_TRACE(address);
        Start();
        FailOnce(address);
        _driver->Open("hues-red");
        _driver->AwaitLog(error);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(TakeErrors(error));
        // The result is not checked, because an error that names the address is allowed here but
        // not required.
        TakeErrors(address);

        Open("hues-red");
        Finish("hues-red");
    }
}

TEST_F(OrderOfTheHues, AFailedWayBackNeitherRestartsTheGameNorStrandsTheChild) {
    const std::string hub = "Pathway-Red";
    Start();
    _driver->AwaitObject("Button-Play");
    _driver->Tap("Button-Play");
    _driver->AwaitScene(hub);
    Open("hues-red");
    AwaitTurn();
    // Armed only now, because the hub has already been loaded once on the way in, and that load
    // had to succeed.
    FailOnce(hub);
    _driver->Tap("Button-Back");
    _driver->AwaitLog("Failed to load addressable scene");
    _driver->AwaitScene(HuesScene);
    EXPECT_TRUE(_driver->InState("State-Interaction"));

    // The first fault is spent, so it is armed again for the way back after winning. The hub can
    // then appear only if it is asked for a second time.
    FailOnce(hub);
    PlayOrderOfTheHues(*_driver);
    _driver->AwaitScene(hub);
    TakeErrors("Failed to load addressable scene");
    EXPECT_TRUE(TakeErrors(hub));
}

TEST_F(OrderOfTheHues, AnUnplayableRecordIsReportedAndTheChildReturned) {
    Start();
    int number = 0;
    // Each list breaks one rule: the first lacks the record's own id, Red; the second has two hues
    // where three are the least; the third has three entries, but Blue twice.
    for (const auto& [hues, fault] : {std::pair{R"(["Orange", "Yellow", "Blue"])", "id is not one of the hues"},
                                      std::pair{R"(["Red", "Blue"])", "hues must hold 3 to 10"},
                                      std::pair{R"(["Red", "Blue", "Blue"])", "hues holds Blue more than once"}}) {
        const std::string address = fmt::format("bad-{}", ++number);
        const std::string json = fmt::format(R"({{"type": "GameOrderOfHue", "id": "Red", "hues": {}}})", hues);
        // The record is read when it is loaded, not here, so the lambda keeps its own copies of
        // the text and the address.
        App().Assets().Register(address, [=] { return ReadRecord(JsonNode::FromText(json, address), address); });
        LaunchActivity(App().Shared<ActivityData>(), App().Shared<SceneChannels>().sceneLoad, address, HuesScene);
        _driver->AwaitLog(fault);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(TakeErrors(fmt::format("{}.json: {}", address, fault)));
    }
}

/// The parameter is the seed, which chooses the hues, the rounds and the order in which loads complete.
class OrderOfTheHuesSeeds : public OrderOfTheHues, public ::testing::WithParamInterface<int> {};

TEST_P(OrderOfTheHuesSeeds, EveryRecordCanBeFinishedWhateverOrderLoadsCompleteIn) {
    _options.seed = GetParam();
    Start();
    // The fault switches belong to the running app, so this has to follow `Start`.
    App().Assets()._faults.shuffleCompletions = true;
    int played = 0;
    for (const std::string& record : App().Assets().List("records")) {
        if (!record.starts_with("hues-")) continue;
        SCOPED_TRACE(record);
        Open(record);
        Finish(record);
        ++played;
    }
    // Guards against a loop that passes because it found no records, or fewer than it should.
    EXPECT_EQ(played, 12);
}

// The upper bound is excluded: seeds 1 and 2 in a normal run, 1 to 20 when soaking.
INSTANTIATE_TEST_SUITE_P(Seeds, OrderOfTheHuesSeeds, ::testing::Range(1, IsSoaking() ? 21 : 3),
                         ::testing::PrintToStringParamName());

TEST_F(OrderOfTheHues, CanBeFinishedAfterRandomTouches) {
    Start();
    int completions = 0;
    Listen(App().Scenes().LastingScene().Create("Ear"), App().Shared<ProfileChannels>().activityCompleted, *this,
           [&](const std::string&) { ++completions; });
    Open("hues-orange");
    // The random touches may win the game several times. Each win must raise the event exactly
    // once, and the game left open afterwards is finished properly to add one more.
    const int won = MonkeyIn("hues-orange", HuesScene, IsSoaking() ? 600 : 40,
                             [&] { return _driver->InState("State-Complete") || _driver->InState("State-Reward"); });
    ASSERT_EQ(completions, won);
    Finish("hues-orange");
    EXPECT_EQ(completions, won + 1);
}

}  // namespace
}  // namespace Testing
