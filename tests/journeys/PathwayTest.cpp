/*
 * Plays the hubs, where a character walks to places that open games, videos and other hubs. Tests
 * start on a chosen pathway, tap or visit a place and wait until control comes back, which is the
 * state that the next touch needs. They read tints, character positions, state names, requested
 * sounds and logged errors to tell what happened. The first tests follow a normal child through
 * greeting, colouring, travelling and restarting; the later ones cut things short, make loads fail
 * or take the network away. The last replaces the title, the archive and the games with instant
 * ones and lets random touches loose on the hub.
 */
#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/core/Character/CharacterInfoData.h"
#include "app/core/Character/CharacterPropSlot.h"
#include "app/core/Data/ActivityFrame.h"
#include "characters/TintlingColours.h"
#include "engine/render/Camera.h"
#include "tests/journeys/HubJourney.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

using PathwayJourney = HubJourney;
using enum CharacterType;

constexpr const char* Apple = "PathwayThing-apple/Rig/Body";
constexpr const char* House = "Place-GameDressingUp/Display";

TEST_F(PathwayJourney, MeetsRedWalksToYellowAndBackAndKeepsItAllAfterARestart) {
    Start();
    {
        const SoundLog sounds;
        PressPlay();
        // Read before control is given, because the greeting is what brings colour to the hub.
        // After `AwaitControl` the same two must have changed.
        EXPECT_EQ(TintOf(House), Uncoloured);
        EXPECT_EQ(TintOf("apple-tree"), Uncoloured);
        AwaitControl();
        for (const char* sound : {"music/hub", "vo/characters/red-name", "vo/characters/red-catch", "vo/hub/red-new"}) {
            EXPECT_EQ(sounds.Requested(sound), 1) << sound;
        }
    }
    EXPECT_NE(TintOf(House), Uncoloured);
    EXPECT_NE(TintOf("apple-tree"), Uncoloured);
    EXPECT_FALSE(Place("hues-red").isVisible());

    // A tap walks to the spot, and a held finger walks on past it as the camera follows.
    _driver->Tap(Drive::Driver::At({12, -4}));
    AwaitControl();
    EXPECT_NEAR(CharacterX(), 12, 0.1f);
    _driver->Wait(1);
    // Taken before the finger goes down. The touch is at 0.8 of the screen's width, so a character
    // that ends up beyond this old edge must have kept walking while the view moved with it.
    const float screenEdge = Camera::MainView().max.x;
    _driver->Down(0, "0.8,0.9");
    _driver->Wait(4);
    _driver->Up(0);
    EXPECT_GT(CharacterX(), screenEdge);

    EXPECT_EQ(TintOf(Apple), Uncoloured);
    EXPECT_TRUE(_driver->Find(std::string(Apple) + "/Asleep"));
    _driver->Visit("thing-apple");
    _driver->Await("the apple's line", [] { return SoundLog::IsPlaying("vo/hub/thing-apple"); });
    AwaitControl();
    EXPECT_EQ(TintOf(Apple), TintlingColours::Red);
    EXPECT_TRUE(_driver->Find(std::string(Apple) + "/Awake"));

    // Red to Blue, Yellow, Blue and Red again, each by its signpost, so the last arrival is at a
    // hub already met, from its neighbour.
    for (const auto& [record, scene] : {std::pair("pathway-blue", "Pathway-Blue"),
                                        {"pathway-yellow", "Pathway-Yellow"},
                                        {"pathway-blue", "Pathway-Blue"},
                                        {"pathway-red", "Pathway-Red"}}) {
        _driver->Visit(record);
        _driver->AwaitScene(scene);
    }
    EXPECT_TRUE(_driver->InState("State-EnterExisting"));
    // The character comes in beside the signpost to the hub it came from, two units to its left,
    // and not where a new visit begins.
    EXPECT_NEAR(CharacterX(), Place("pathway-blue").GetObject().WorldPosition().x - 2, 0.01f);
    EXPECT_TRUE(Camera::MainView().Contains(Hub().characterPosition()));

    // The second start uses the same data folder, so whatever is still coloured, visible or
    // current below has come from the saved profile.
    Start();
    PressPlay();
    EXPECT_TRUE(_driver->InScene("Pathway-Red"));
    EXPECT_TRUE(_driver->InState("State-EnterExisting"));
    EXPECT_EQ(TintOf(House), TintlingColours::Red);
    EXPECT_EQ(TintOf(Apple), TintlingColours::Red);
    // The strawberry was never visited, which shows that visiting the apple coloured the apple
    // alone.
    EXPECT_EQ(TintOf("PathwayThing-strawberry/Rig/Body"), Uncoloured);
    EXPECT_TRUE(Place("hues-red").isVisible());
    EXPECT_TRUE(_driver->InState("Icon-GameOrderOfHue-1"));
    EXPECT_TRUE(_driver->InState("Icon-GameCreativeColouring-red"));
}

TEST_F(PathwayJourney, SignpostsLeadThroughAllTwentyAndEveryPlaceNamesWhatItsContentReports) {
    StartOn(Red);
    // One log covers the whole trip, so the count at the end would also catch a greeting spoken
    // twice.
    const SoundLog sounds;
    for (int number = int(Red); number <= int(Lime); ++number) {
        const auto colour = CharacterType(number);
        SCOPED_TRACE(EnumName(colour));
        // For every colour after the first, this waits for the hub that the visit at the end of
        // the previous turn set off for.
        _driver->AwaitScene(fmt::format("Pathway-{}", EnumName(colour)));
        AwaitControl();
        EXPECT_TRUE(Profile().HasUnlockedPathway(colour));
        EXPECT_TRUE(_driver->TakesTaps(fmt::format("Nav-{}", EnumName(colour))));

        for (const auto& place : Hub().itemLocations) {
            const auto& record = place->dataConfigActivity();
            ASSERT_TRUE(record) << place->contentID();
            EXPECT_EQ(record->contentType(), place->contentType()) << place->contentID();
            const bool isHouse = place->contentType() == ContentType::GameDressingUp;
            // A dressing-up place is known by the record's id, the other places by its label.
            EXPECT_EQ(isHouse ? record->_id : record->_label, place->contentID());
        }
        // Colours follow each other by enum value, and the signpost visited is that of the next
        // one. Lime is the last, so nothing is visited from there.
        if (colour != Lime) _driver->Visit("pathway-" + AddressName(CharacterType(number + 1)));
    }
    EXPECT_EQ(sounds.Requested("vo/hub/lime-new"), 1);
}

TEST_F(PathwayJourney, PlinthTakesItsColourLaunchesItsGameAndIsWhereTheChildComesBack) {
    StartOn(Green);
    EXPECT_TRUE(_driver->InState("Icon-GameCreativeColouring-all"));
    _driver->Visit("Place-GameColourMixing");
    _driver->AwaitState("State-LoadGame");
    EXPECT_EQ(TintOf("Place-GameColourMixing/Display"), TintlingColours::Green);
    // Has to be read while the hub is still there, after the character has arrived and before the
    // game's scene takes over. It is compared with where the child stands on coming back.
    const float spot = CharacterX();
    _driver->AwaitScene("Game-ColourMixing");
    // The plinth was visited by its own name, so the record shows that the pathway's colour chose
    // the game.
    EXPECT_EQ(App().Shared<ActivityData>().assetReference()->Address(), "mixing-green");

    _driver->AwaitObject("Button-Back");
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Pathway-Green");
    EXPECT_TRUE(_driver->InState("State-ReturnFromActivity"));
    EXPECT_NEAR(CharacterX(), spot, 0.01f);
    EXPECT_EQ(TintOf("Place-GameColourMixing/Display"), Uncoloured);  // It was not finished.
    ExpectToWalk();
}

TEST_F(PathwayJourney, OnlyTheLastPlaceTappedIsVisited) {
    StartOn(Blue);
    _driver->Tap("thing-bluebird");
    // Long enough for the walk to begin, too short for it to arrive. The second tap must then
    // replace the first goal and not queue behind it.
    _driver->Wait(0.2f);
    _driver->Tap("pathway-red");
    _driver->AwaitScene("Pathway-Red");
    EXPECT_FALSE(Profile().HasCompletedPathwayActivity("thing-bluebird"));
}

TEST_F(PathwayJourney, StripLeadsOnlyToOtherVisitedPathwaysAndScrolls) {
    Start();
    // Saved by hand, so that the strip has one visited pathway far from Red without walking
    // through those between.
    Profile().SavePathwayVisited(Lime);
    PressPlay();
    AwaitControl();
    const float before = CharacterX();
    // Neither may lead anywhere: Red is the hub the child is already on, and Blue has not been
    // visited. The short wait gives a wrong load time to show itself.
    for (const char* button : {"Nav-Red", "Nav-Blue"}) {
        _driver->Tap(button);
        _driver->Wait(0.3f);
        EXPECT_FALSE(_driver->IsLoading()) << button;
    }
    EXPECT_FALSE(_driver->TakesTaps("Nav-Lime"));
    // Each swipe goes left across the strip at a tenth of the screen's height. The character must
    // not move at all, so the strip has to keep these touches from the ground behind it.
    for (int swipe = 0; swipe < 4; ++swipe) _driver->Drag({"0.68,0.1", "0.3,0.1"});
    EXPECT_EQ(CharacterX(), before);

    _driver->AwaitObject("Nav-Lime");
    _driver->Tap("Nav-Lime");
    _driver->AwaitScene("Pathway-Lime");
}

TEST_F(PathwayJourney, GreetingCutShortIsMadeUpForOnTheNextVisit) {
    Start();
    for (const auto& [colour, entry] : {std::pair(Red, "State-EnterExisting"), {Blue, "State-EnterNew"}}) {
        Profile().SaveCurrentPathway(colour);
        for (const bool isFirst : {true, false}) {
            PressPlay();
            if (!isFirst) {
                EXPECT_TRUE(_driver->InState(entry));
                AwaitControl();
            }
            // The first visit is left at once, so the reward for meeting the colour must still be
            // missing. The second waits for control, which comes after the greeting, and by then
            // it must be there.
            EXPECT_EQ(Profile().HasUnlocked(RewardForMeeting(colour)), !isFirst);
            _driver->Tap("Button-Back");
            _driver->AwaitScene("Title");
        }
    }
}

TEST_F(PathwayJourney, EntryLineStopsWhenTheChildLeaves) {
    Start();
    PressPlay();
    _driver->Await("the welcome", [] { return SoundLog::IsPlaying("vo/hub/red-new"); });
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Title");
    EXPECT_FALSE(SoundLog::IsPlaying("vo/hub/"));
}

TEST_F(PathwayJourney, CharacterWearsItsSavedOutfitAndTurnsWithIt) {
    Start();
    App().Assets().LoadNow<CharacterInfoData>("characters/red")->SetProp(CharacterPropLocation::Head, "party-hat");
    StartOn(Red);
    const auto hat = App().Assets().LoadNow<CharacterPropData>("props/party-hat");
    // Looks the slot up anew on each call, so it can still be used after `ReturnFrom`. An empty
    // slot gives null, which fails the comparison and does not crash.
    const auto worn = [&] {
        const SpritePtr& sprite = _driver->Find("Slot-Head")->Get<CharacterPropSlot>()->sprite();
        return sprite ? sprite->_texture : nullptr;
    };
    EXPECT_EQ(worn(), hat->frontTexture()->_texture);
    _driver->Tap("0.9,0.9");
    _driver->Wait(0.5f);
    EXPECT_EQ(worn(), hat->rightTexture()->_texture);
    _driver->Tap("0.1,0.9");
    EXPECT_EQ(worn(), hat->leftTexture()->_texture);

    // Coming back from dressing up, the character faces the front again, although it was last seen
    // turned left.
    ReturnFrom(ContentType::GameDressingUp, false);
    EXPECT_TRUE(_driver->InState("State-ReturnFromDressingUp"));
    AwaitControl();
    EXPECT_EQ(worn(), hat->frontTexture()->_texture);
}

TEST_F(PathwayJourney, HintsTellHowToWalkThenWhatIsNearestAndVisible) {
    StartOn(Red);
    // Each call starts its own log, so a hint heard earlier cannot satisfy the wait.
    const auto nextHint = [&] {
        const SoundLog sounds;
        _driver->Await(
            "a hint", [&] { return sounds.Requested("vo/hub/hint-") > 0; }, 15);
        return sounds._requests.back();
    };
    EXPECT_EQ(nextHint(), "vo/hub/hint-move");
    _driver->Tap(Drive::Driver::At({8.5f, -4}));
    EXPECT_EQ(nextHint(), "vo/hub/hint-house");
    _driver->Wait(5);  // Ten seconds without a tap are nearly up.
    EXPECT_EQ(nextHint(), "vo/hub/hint-move");

    // Right in front of the hidden wheel, a step towards the television.
    Hub().characterNavAgent->Warp(Vec2(Place("hues-red").GetObject().WorldPosition()) + Vec2(0.5f, 0));
    _driver->Wait(2);
    // A tap where the character already stands counts as a tap, which puts off the hint about
    // walking, yet hardly moves it away from the wheel.
    _driver->Tap(Drive::Driver::At({CharacterX(), -4}));
    EXPECT_EQ(nextHint(), "vo/hub/hint-video");
}

TEST_F(PathwayJourney, HintThatEndsAfterItWasStoppedBringsNoOther) {
    StartOn(Red);
    _driver->Await("a hint", [] { return SoundLog::IsPlaying("vo/hub/hint-"); });
    const SoundLog sounds;
    // Slow enough that the walk outlasts the 12 seconds below. Once it ended, new hints would be
    // right and the count of zero would mean nothing, hence the assertion on control.
    Hub().characterNavAgent->_speed = 0.5f;
    _driver->Tap("0.95,0.9");
    _driver->Wait(12);
    ASSERT_FALSE(HasControl());
    EXPECT_EQ(sounds.Requested("vo/"), 0);
}

TEST_F(PathwayJourney, PlaceThatCannotLaunchHandsControlBack) {
    // The same place can fail at different points: sorting-red is visited once with its record
    // failing and once with the game's scene failing. Each leaves its own errors, but the child
    // must end in the same way, walking on the red hub.
    const struct {
        const char* failing;
        const char* place;
        std::vector<const char*> errors;
    } cases[] = {
        {"sorting-red", "sorting-red", {"error loading.", "[StateLoadGame] Scene asset has not been found"}},
        {"pathway-blue", "pathway-blue", {"error loading.", "[StateLoadHub] Scene asset has not been found"}},
        {"video-", "Place-VideoSong", {"error loading.", "[StateVideoPlayer] Video has not been found"}},
        {"Game-", "sorting-red", {"Failed to load addressable scene."}},
        {"Pathway-Blue", "pathway-blue", {"Failed to load addressable scene."}},
    };
    for (const auto& [failing, place, errors] : cases) {
        SCOPED_TRACE(failing);
        Start();
        // Set after `Start` and before the hub is entered, so the app has reached its title before
        // the loads begin to fail.
        FailLoadsOf(failing);
        PressPlay();
        _driver->Visit(place);
        ExpectToWalk();
        EXPECT_TRUE(_driver->InScene("Pathway-Red"));
        for (const char* error : errors) EXPECT_TRUE(TakeErrors(error)) << error;
        TakeErrors(failing);
    }
}

TEST_F(PathwayJourney, PlaceOfAnUnknownTypeLeavesTapsWorking) {
    StartOn(Red);
    // Changes the live place to a type that the hub cannot open, while everything else about it
    // stays valid.
    Place("thing-apple")._contentType = ContentType::Parents;
    _driver->Visit("thing-apple");
    ExpectToWalk();
    EXPECT_TRUE(TakeErrors("[State-UserControl]: Unable to activate activity, activity not found Parents"));
}

TEST_F(PathwayJourney, HubWithoutItsCharacterTakesTheChildBack) {
    StartOn(Red);
    // The builder does nothing, so the load itself succeeds but the blue hub finds no character in
    // what it gets.
    App().Assets().RegisterTemplate("Tintling-Blue", [](Object&) {});
    _driver->Visit("pathway-blue");
    _driver->AwaitLog("No Character exisis");
    _driver->AwaitScene("Pathway-Red");
    ExpectToWalk();
    EXPECT_TRUE(TakeErrors("[StateSetup] No Character exisis in the character holder!"));
}

TEST_F(PathwayJourney, OfflineOnlyASceneThatNeedsADownloadOpensTheAlert) {
    _options.network = Network::Offline;
    StartOn(Blue);
    // Set once the blue hub is open, since the app is offline from the start and a hub that needed
    // a download would bring up the alert itself.
    App().Assets()._faults.downloadSize = 1000;
    _driver->Visit("pathway-red");
    _driver->AwaitObject("Button-TryAgain");
    _driver->Tap("Button-TryAgain");
    _driver->Wait(1);
    // Trying again while still offline must leave the alert where it is. Only the next try, with
    // the network back, may close it.
    ASSERT_TRUE(_driver->InScene("OfflineAlerts"));
    App().SetNetwork(Network::Online);
    _driver->Tap("Button-TryAgain");
    ExpectToWalk();
    EXPECT_FALSE(_driver->InScene("OfflineAlerts"));

    App().SetNetwork(Network::Offline);
    // With nothing to download, being offline is no reason for an alert, and the signpost works as
    // usual.
    App().Assets()._faults.downloadSize = 0;
    _driver->Visit("pathway-red");
    _driver->AwaitScene("Pathway-Red");
}

/// Stands in for a game, so that the monkey spends its time on the hub: it is won, and left, at once.
class InstantGame final : public Component {
public:
    explicit InstantGame(ContentType type) : _type(type) {}

    void Leave() { ReturnToPreviousScene(App().Shared<ActivityData>(), App().Shared<SceneChannels>().sceneLoad); }

private:
    // The win is reported before the scene says it is ready, so the reward is there by the time
    // loading completes and `Leave` goes back.
    void OnStart() override {
        App().Shared<ActivityData>().SetCurrentSceneInfo(_type, Name(), {}, None);
        App().Shared<ProfileChannels>().releaseReward.Raise();
        App().Shared<SceneChannels>().sceneReady.Raise();
    }

    ContentType _type;
};

TEST_F(PathwayJourney, MonkeyNeverLeavesTheChildWithoutControl) {
    StartOn(Yellow);
    for (const auto& [address, type] : {std::pair("Title", ContentType::Title),
                                        {"ArchiveMenu", ContentType::ArchiveMenu},
                                        {"Game-DressingUp", ContentType::GameDressingUp},
                                        {"Game-ColourMixing", ContentType::GameColourMixing},
                                        {"Game-OrderOfTheHues", ContentType::GameOrderOfHue},
                                        {"Game-SortingExpress", ContentType::GameSortingExpress},
                                        {"Game-CreativeColouring", ContentType::GameCreativeColouring}}) {
        // The type is copied into the lambda, because the list it comes from is gone by the time a
        // scene is built. This follows `StartOn`, which still needs the real title.
        App().Assets().RegisterScene(address, [type = type](Scene& scene) {
            auto& game = scene.Create("Game").Add<InstantGame>(type);
            Listen(App().Shared<SceneChannels>().loadingComplete, game, &InstantGame::Leave);
        });
    }
    // Two minutes, or ten when soaking.
    for (int round = 0; round < (IsSoaking() ? 120 : 24); ++round) {
        // In short bursts, because a monkey that never stops tapping never arrives anywhere.
        _driver->Monkey(5);
        // A patient child: opens the present, closes the video, and otherwise waits.
        for (int second = 0; _driver->IsLoading() || !HasControl(); ++second) {
            // Each turn of this loop waits one second, so the child may be without control for at
            // most about 40 seconds after a burst. While a load is running, `HasControl` is not
            // asked.
            ASSERT_LT(second, 40) << "round " << round;
            for (const char* target : {"Present", "Button-SmallScreen", "Button-Close"}) {
                if (_driver->TakesTaps(target)) _driver->Tap(target);
            }
            _driver->Wait(1);
        }
    }
    // Shows that the touches did reach a game and bring a reward back. Otherwise the test could
    // pass with a monkey that never left the hub.
    EXPECT_GT(Logged("[StateReturnFromActivity] Has Reward Available: True"), 0);
}

}  // namespace
}  // namespace Testing
