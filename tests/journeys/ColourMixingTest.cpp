/*
 * Plays the colour mixing game through its real scene: spin for an item, fill two vats, mix, pull
 * levers to shift the colour, add black or white, and finish back at the title. Most tests open a
 * record, use the shared play helpers for the stages they don't examine, and tap one by one
 * through the stage they do. Results are read from the vats, the sound and error logs, and the
 * save file. Settle ties the steps together by waiting until the game listens again, since taps
 * made during an animation would test something else.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "app/content/Game-ColourMixing/ColourMixingChannels.h"
#include "app/content/Game-ColourMixing/ColourMixing_Logic.h"
#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "core/AudioManager/AudioManager.h"
#include "engine/assets/AssetLibrary.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/PlayColourMixing.h"
#include "tests/journeys/SoundLog.h"

namespace Testing {
namespace {

using namespace Mixing;
using namespace TL::World::Game::ColourMixing;
using TL::World::Core::Profiles::ProfileData;
using Texts = std::vector<std::string>;

class ColourMixing : public Journey {
protected:
    void SetUp() override { Start(); }

    void Open(const std::string& record) {
        _driver->Open(record);
        _driver->AwaitScene(SceneName);
    }

    /// Plays up to the options, and returns the item taken.
    std::string OpenAndPick(const std::string& record) {
        Open(record);
        const std::string item = Spin(*_driver);
        Tap("Button-Done");
        Settle();
        return item;
    }

    void Tap(const std::string& target) { TapWhenReady(*_driver, target); }
    void Settle() { _driver->Await("the game to listen", IsListening); }
    void TapAndSettle(const std::string& target) {
        Tap(target);
        Settle();
    }

    // Looked up anew on each call, because every visit loads the scene again. The at(0) throws
    // when no game is open, so Centre and Sides can only be used during a game.
    ColourMixing_Logic& Logic() const { return *App().Scenes().FindAll<ColourMixing_Logic>().at(0); }
    std::string Centre() const { return NameOf(Logic().CentreVat().VatColour().ColourName); }
    Texts Sides() const {
        const auto& vats = Logic().SideVats();
        // Index 0 is the left vat and 1 the right; an empty one reads "NoResult".
        return {NameOf(vats[0]->VatColour().ColourName), NameOf(vats[1]->VatColour().ColourName)};
    }

    /// As "ITEM COLOUR", from the save file.
    Texts SavedItems() const {
        Texts items;
        std::ifstream file(_dataFolder.Path() / ProfileData::PROFILE_NAME);
        // No file, or a file without the key, counts as nothing saved, so tests can compare with
        // an empty list before the first item is finished.
        if (!file) return items;
        const auto save = nlohmann::json::parse(file);
        for (const auto& item : save.value(ProfileData::DataKeyColourMixingColouredItems, nlohmann::json::array())) {
            items.push_back(item["itemName"].get<std::string>() + " " + item["colourName"].get<std::string>());
        }
        return items;
    }
};

TEST_F(ColourMixing, PaintsColourTheItemLastLandedOnAndEarnOneReward) {
    Texts reports;
    auto& channels = App().Shared<TL::ProfileChannels>();
    // The listeners hang on the audio manager's object rather than on one in the game scene, as
    // the reports are expected to be in by the time the title scene has replaced the game.
    Object& ears = App().Scenes().FindAll<Kelvara::Audio::AudioManager>().at(0)->GetObject();
    TL::Listen(ears, channels.activityCompleted, *this, [&](const std::string& label) { reports.push_back(label); });
    TL::Listen(ears, channels.releaseReward, *this, [&] { reports.push_back("reward"); });
    SoundLog sounds;

    Open("mixing-green");
    const std::string first = Spin(*_driver);
    // Spins until a second, different item comes up. If both spins gave the same one, saving the
    // first instead of the last would go unnoticed.
    std::string item = first;
    while (item == first) item = Spin(*_driver);
    _driver->Wait(4);
    EXPECT_GE(sounds.Requested("vo/mixing/item-" + item), 1);
    TapAndSettle("Button-Done");
    _driver->Wait(1);
    EXPECT_FALSE(_driver->TakesTaps("Button-Swap"));

    Mix(*_driver, "Yellow", "Blue");
    EXPECT_EQ(Centre(), "Green");
    EXPECT_EQ(sounds.Requested("vo/mixing/pull-for-paint"), 1);
    // Blue went into the right vat, so one pull on the right lever turns Green into the
    // "GreenBlue" found in the save file below.
    TapAndSettle("Lever-Right");
    Tap("Button-Done");
    EXPECT_TRUE(_driver->InState("State-Reveal"));

    _driver->Await("the outro", [] { return SoundLog::IsPlaying("vo/mixing/outro-2"); });
    const auto* shown = _driver->Find("platform/Item")->GetInChildren<Item_Controller>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->_colourLayer->_color, Logic().CentreVat().VatColour().Colour);
    EXPECT_TRUE(Camera::MainView().Contains(shown->_colourLayer->WorldBounds().Centre()));
    // Nothing may be reported while the item is still being shown; both reports are expected only
    // once the title is reached, each once and in this order.
    EXPECT_EQ(reports, Texts{});

    _driver->AwaitScene("Title");
    EXPECT_EQ(SavedItems(), Texts{item + " GreenBlue"});
    EXPECT_EQ(reports, (Texts{"mixing-green", "reward"}));
    EXPECT_TRUE(App().Shared<ProfileData>().hasPendingReward());
}

TEST_F(ColourMixing, EachSetKeepsItsColoursAcrossASwap) {
    const std::string item = OpenAndPick("mixing-cyan");
    EXPECT_FALSE(_driver->Find("Vats-Paint"));
    Tap("Option-Yellow");
    TapAndSettle("Button-Swap");
    EXPECT_FALSE(_driver->Find("Vats-Ink"));

    Tap("Option-Yellow");
    // Yellow is refused here although this set's vats are still empty, because the other set
    // already holds it. Red then lands in the left vat, which shows that the refused tap filled
    // nothing.
    EXPECT_EQ(Logged("[Option-Yellow] You've already added Yellow, try another colour"), 1);
    Tap("Option-Red");
    EXPECT_EQ(Sides(), (Texts{"Red", "NoResult"}));

    TapAndSettle("Button-Swap");
    Tap("Option-Cyan");
    EXPECT_EQ(Sides(), (Texts{"Yellow", "Cyan"}));
    Tap("Button-Mix");
    Finish(*_driver);
    EXPECT_EQ(SavedItems(), Texts{item + " Green"});
}

TEST_F(ColourMixing, OptionsFillTheSelectedVatElseAnEmptyOneElseTheLeft) {
    OpenAndPick("mixing-orange");
    Tap("Option-Red");
    Tap("Button-Mix");
    EXPECT_EQ(Logged("[State-AddColours] You need two colours before you can mix"), 1);

    // Starts with Red on the left. Yellow takes the empty right vat; with both full and none
    // selected, Blue replaces the left. Tapping the right vat changes no colour but selects it, so
    // Red goes there. The last Blue is already on the left and changes nothing.
    const std::pair<std::string, Texts> steps[] = {{"Option-Yellow", {"Red", "Yellow"}},
                                                   {"Option-Blue", {"Blue", "Yellow"}},
                                                   {"RightVat", {"Blue", "Yellow"}},
                                                   {"Option-Red", {"Blue", "Red"}},
                                                   {"Option-Blue", {"Blue", "Red"}}};
    for (const auto& [target, sides] : steps) {
        Tap(target);
        EXPECT_EQ(Sides(), sides) << target;
    }
}

TEST_F(ColourMixing, LeversTakeTurnsUntilBothVatsAreEmpty) {
    const std::string item = OpenAndPick("mixing-orange");
    Mix(*_driver, "Red", "Yellow");

    // Each vat holds two pours. Left leads to OrangeRed and leaves only the right lever out; right
    // evens this to Orange, and both are out again. A second right pull gives OrangeYellow and
    // empties that vat, so only the left lever remains.
    const struct {
        std::string pulled, centre;
        bool leftIsOut, rightIsOut;
    } steps[] = {{"Lever-Left", "OrangeRed", false, true},
                 {"Lever-Right", "Orange", true, true},
                 {"Lever-Right", "OrangeYellow", true, false}};
    for (const auto& step : steps) {
        TapAndSettle(step.pulled);
        EXPECT_EQ(Centre(), step.centre);
        EXPECT_EQ(_driver->TakesTaps("Lever-Left"), step.leftIsOut) << step.centre;
        EXPECT_EQ(_driver->TakesTaps("Lever-Right"), step.rightIsOut) << step.centre;
    }

    // The fourth pull uses up the paint, and the game goes on to its end without a tap on the
    // tick. Two pours from each side come back to plain Orange.
    Tap("Lever-Left");
    _driver->AwaitScene("Title");
    EXPECT_EQ(SavedItems(), Texts{item + " Orange"});
}

TEST_F(ColourMixing, BlackAndWhiteMoveOneStepAndUndoBringsItBack) {
    const std::string item = OpenAndPick("mixing-pink");
    Mix(*_driver, "Blue", "Red");
    Tap("Button-Done");
    TapAndSettle("Character-Black");
    EXPECT_EQ(Centre(), "PurpleDark");

    SoundLog sounds;
    // With black already added, white is not mixed in; the tap only brings the spoken hint to
    // undo. The wait then gives a late change of colour time to show itself.
    Tap("Character-White");
    EXPECT_EQ(sounds.Requested("vo/mixing/undo"), 1);
    _driver->Wait(3);
    EXPECT_EQ(Centre(), "PurpleDark");

    TapAndSettle("Button-Undo");
    EXPECT_EQ(Centre(), "Purple");
    EXPECT_FALSE(_driver->TakesTaps("Button-Undo"));
    TapAndSettle("Character-White");
    Finish(*_driver);
    EXPECT_EQ(SavedItems(), Texts{item + " PurpleLight"});
}

TEST_F(ColourMixing, ALineCutShortByTheTickStartsNothingNew) {
    const auto expectSilenceAfterTick = [this](const std::string& during, const std::string& next) {
        _driver->Await(during, [&] { return SoundLog::IsPlaying(during); });
        // Created once the line is already playing, so it counts only what is requested from here
        // on. A follow-up still queued behind the interrupted line would show up as a request for
        // the next one.
        SoundLog sounds;
        Tap("Button-Done");
        _driver->Wait(2);
        EXPECT_EQ(sounds.Requested(next), 0) << next;
        EXPECT_FALSE(_driver->TakesTaps("Button-Done")) << next;
    };
    Open("mixing-black");
    Spin(*_driver);
    expectSilenceAfterTick("vo/mixing/it-is-", "vo/mixing/item-");

    Mix(*_driver, "Red", "Blue");
    TapAndSettle("Lever-Left");
    TapAndSettle("Lever-Right");
    expectSilenceAfterTick("vo/mixing/pull-for-paint", "vo/mixing/tap-the-tick");

    TapAndSettle("Character-Black");
    expectSilenceAfterTick("vo/mixing/well-done", "vo/mixing/undo");
}

TEST_F(ColourMixing, ALineCutShortByALeverStartsNothingUntilItsTime) {
    Open("mixing-orange");
    Spin(*_driver);
    _driver->Await("the item's name", [] { return SoundLog::IsPlaying("vo/mixing/it-is-"); });
    SoundLog spin;
    const std::string item = Spin(*_driver);
    // A single request under "vo/" that is also the single "it-is-" request means the second
    // spin's own line was all that was spoken. Had the first spin's sequence gone on, its item
    // name would have raised the count.
    EXPECT_EQ(spin.Requested("vo/"), 1) << "spoken during the spin";
    EXPECT_EQ(spin.Requested("vo/mixing/it-is-"), 1);
    _driver->Wait(4);
    EXPECT_EQ(spin.Requested("vo/mixing/item-" + item), 1);
    EXPECT_EQ(spin.Requested("vo/mixing/continue"), 1);

    Tap("Button-Done");
    Settle();
    Mix(*_driver, "Red", "Yellow");
    _driver->Await("the prompt", [] { return SoundLog::IsPlaying("vo/mixing/pull-for-paint"); });
    SoundLog pour;
    Tap("Lever-Left");
    bool offeredTooSoon = false;
    _driver->Await("the pour", [&] {
        // Listening is checked first, because from that moment the tick may be offered. In the
        // polls before it, a spoken prompt or a tick that takes taps is remembered, even if it
        // goes away again.
        if (IsListening()) return true;
        offeredTooSoon |= pour.Requested("vo/mixing/tap-the-tick") > 0 || _driver->TakesTaps("Button-Done");
        return false;
    });
    EXPECT_FALSE(offeredTooSoon) << "the tick came while the paint poured";
    Tap("Button-Done");
    EXPECT_EQ(pour.Requested("vo/mixing/tap-the-tick"), 1);
}

TEST_F(ColourMixing, BackLeavesInTheMiddleOfAMixAndTheNextVisitStartsAfresh) {
    OpenAndPick("mixing-green");
    // Tapped one by one without settling after the mix button, so that the pause of 2.5 seconds
    // ends while the game is still busy and Back is pressed in the middle of it.
    for (const char* target : {"Option-Red", "Option-Yellow", "Button-Mix"}) Tap(target);
    _driver->Wait(2.5f);
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Title");
    EXPECT_FALSE(App().Shared<ProfileData>().HasCompletedPathwayActivity("mixing-green"));
    EXPECT_EQ(SavedItems(), Texts{});

    Open("mixing-skyblue");
    PlayColourMixing(*_driver);
    ASSERT_EQ(SavedItems().size(), 1u);
    EXPECT_TRUE(SavedItems()[0].ends_with(" GreenYellowLight"));
}

TEST_F(ColourMixing, ItemsThatFailToLoadAreLeftOutAndMissingSoundsHoldNothingUp) {
    App().Assets()._faults.shuffleCompletions = true;
    // Fails every voice line and every item but the duck, while completions also come in shuffled
    // order. The five logged failures and the one saved duck show that the remaining item is
    // enough for a full game.
    App().Assets()._faults.failLoad = [](const std::string& address) {
        return address.find("vo/mixing/") != std::string::npos ||
               (address.starts_with("mixing-item/") && address != "mixing-item/duck");
    };
    Open("mixing-green");
    PlayColourMixing(*_driver);
    EXPECT_EQ(SavedItems(), Texts{"duck GreenYellow"});
    EXPECT_EQ(Logged("Unable to load item asset"), 5);
    TakeErrors("mixing");
    TakeErrors("Unable to load item asset");
}

TEST_F(ColourMixing, TheFallbackStandsInForARecordThatFailsToLoad) {
    // Matches this one address exactly, so the fallback and all the items still load and the game
    // can be played to its end.
    App().Assets()._faults.failLoad = [](const std::string& address) { return address == "mixing-pink"; };
    Open("mixing-pink");
    PlayColourMixing(*_driver);
    EXPECT_EQ(SavedItems().size(), 1u);
    EXPECT_TRUE(TakeErrors("mixing-pink") && TakeErrors("Game Config failed to load!"));
}

TEST_F(ColourMixing, WithoutItsRecordOrAnyItemTheChildIsReturned) {
    // Losing this record leaves no fallback to play, unlike the one in the test before. The second
    // case keeps the record but fails every item it names.
    for (const auto& [failing, error] : {std::pair{"mixing-green", "Game Config failed to load!"},
                                         std::pair{"mixing-item/", "There is no item to colour"}}) {
        // The address is captured by value because the function stays installed in the asset
        // library after this round of the loop is over.
        App().Assets()._faults.failLoad = [failing](const std::string& address) {
            return address.starts_with(failing);
        };
        // Goes through the driver directly, since Open would wait for a game scene that may be
        // gone before it is seen.
        _driver->Open("mixing-green");
        _driver->AwaitLog(error);
        _driver->AwaitScene("Title");
        EXPECT_TRUE(TakeErrors(error));
        TakeErrors(failing);
    }
    TakeErrors("Unable to load item asset");
}

class ColourMixingMonkey : public ColourMixing, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The seed must be set before Start, which launches the app with these options.
        _options.seed = GetParam();
        Start();
    }
};

TEST_P(ColourMixingMonkey, NeverLeavesTheSwitchOffForGood) {
    // The longest wait is from the mix button until the levers are out.
    constexpr double longestWait = 12;
    const Texts records{"mixing-deepblue", "mixing-black", "mixing-cyan"};
    const double end = App().Time() + 600;
    for (std::size_t visit = 0; App().Time() < end; ++visit) {
        Open(records[visit % records.size()]);
        // Hidden on every visit, as the scene is loaded anew; otherwise a random tap could leave
        // the game and the waits below would measure nothing.
        _driver->Find("Button-Back")->SetActive(false);
        double listenedAt = App().Time();
        while (App().Time() < end && !_driver->InState("State-Reveal")) {
            _driver->Monkey(0.3f, [&] {
                // Notes the last moment at which the game was listening. The assertion fails once
                // the gap since then reaches 12 seconds of app time, which is how an input switch
                // that never comes back is noticed.
                if (IsListening()) listenedAt = App().Time();
            });
            ASSERT_LT(App().Time() - listenedAt, longestWait) << ::testing::PrintToString(_driver->States());
        }
        // If the time ran out in the middle of a game instead, there is no title to wait for.
        if (_driver->InState("State-Reveal")) _driver->AwaitScene("Title");
    }
    EXPECT_GE(SavedItems().size(), 3u) << "the monkey hardly ever reached the end";
    for (const auto& item : SavedItems()) EXPECT_FALSE(item.ends_with("NoResult"));
}

// Each seed runs as a test of its own, so a failure can be repeated by running that seed alone.
INSTANTIATE_TEST_SUITE_P(Seeds, ColourMixingMonkey, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace Testing
