/*
 * Plays the dressing-up game through the whole app and checks that props move between wardrobe and
 * character without being lost, doubled or wrongly saved. Tests unlock props or write a saved
 * outfit first, then open the room, drag props about and compare sets of ids for what is worn and
 * what is shown. The unlocked props are the measure of what must exist, and each has to be in
 * exactly one place. Later tests make loads fail or finish in shuffled order, press buttons at the
 * wrong moment and touch at random.
 */
#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "app/content/Game-DressingUp/DressingUpLogic.h"
#include "app/content/Game-DressingUp/DressingUpWardrobe.h"
#include "app/core/Data/ActivityFrame.h"
#include "app/core/Profile/ProfileData.h"
#include "app/core/Profile/SaveEntry.h"
#include "characters/TintlingColours.h"
#include "engine/scene/SceneTree.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/PlayDressingUp.h"
#include "tests/journeys/SoundLog.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

using namespace Dressing;
using namespace TL::World;
using namespace TL::World::GameDressingUp;
using TL::RewardData;
using TL::World::Core::Profiles::ProfileData;
using Ids = std::multiset<std::string>;

/// Bare floor, away from the character.
constexpr const char* Floor = "0.12,0.85";

// The app is already running when a test's body begins, so saved data can be prepared at once. A
// test calls Start itself just to relaunch.
class DressingUp : public Journey {
protected:
    void SetUp() override { Start(); }

    static DressingUpData& Data() { return App().Shared<DressingUpData>(); }
    static RewardData& Catalogue() { return App().Shared<RewardData>(); }
    static auto Items() { return App().Scenes().FindAll<DressingUpDraggableItem>(); }

    /// The party hat is always unlocked.
    static void Unlock(const Ids& ids) {
        // Each id must be one that the catalogue knows, as the result is used without a check.
        for (const std::string& id : ids) Catalogue().FindReward(id)->Unlock();
        // Written out at once, so that the props are still unlocked after a relaunch.
        Catalogue().Save();
    }
    static void UnlockAll() {
        // Unlocks one reward at a time until the catalogue has none left to give.
        while (Catalogue().UnlockReward()) {
        }
    }
    // Replaces Red's saved outfit directly, so it has to be called before the room is opened. The
    // text must be valid JSON, since parse throws otherwise.
    static void SaveRedOutfit(const char* json) {
        TL::SaveEntry("[Test]", "character-red-props-data", nlohmann::json::parse(json));
    }

    void Open(const std::string& record = "dressing-red") {
        _driver->Open(record);
        _driver->AwaitScene(SceneName);
        // The room is there before play begins, and props can be handled from this state on.
        _driver->AwaitState("State-Interaction");
    }

    /// What is on the character, in whichever scene.
    static Ids Worn() {
        Ids ids;
        for (const auto* slot : App().Scenes().FindAll<CharacterPropSlot>()) {
            if (slot->reward()) ids.insert(slot->reward()->id());
        }
        return ids;
    }
    static Ids Shown() {
        Ids ids;
        for (const auto* item : Items()) {
            // Items without a reward are passed over, so empty places in the wardrobe do not
            // count.
            if (item->reward()) ids.insert(item->reward()->id());
        }
        return ids;
    }
    // Gathers the worn props, the shown ones and those waiting in the shared data, and compares
    // them with the unlocked ones. The sets keep duplicates: a party hat both worn and shown is
    // counted twice against one unlocked, so doubling fails just as losing does.
    static bool EveryPropIsInOnePlace() {
        Ids found = Worn(), unlocked;
        found.merge(Shown());
        for (const auto* reward : Data().rewards()) found.insert(reward->id());
        for (const auto* reward : Catalogue().GetUnlockedRewards()) unlocked.insert(reward->id());
        return found == unlocked;
    }

    static DressingUpDraggableItem& ItemOf(const std::string& id) {
        for (auto* item : Items()) {
            if (item->reward() && item->reward()->id() == id) return *item;
        }
        // Throwing ends the test with the prop's name, where a returned reference would have
        // nothing to refer to.
        throw TL::Drive::DriveError(id + " is not in the wardrobe");
    }
    // Named through the parent, which tells one place in the wardrobe from another. The path holds
    // just as long as the prop stays in that place, so it is worked out anew for each drag.
    static std::string InWardrobe(const std::string& id) { return ItemOf(id).GetObject().Parent()->_name + "/Item"; }

    void Drag(const std::string& from, const std::string& to) {
        _driver->Drag({from, to});
        // Gives the prop time to settle, and a prop that it replaced time to come back.
        _driver->Wait(1.2f);
    }
    void PutOn(const std::string& id) { Drag(InWardrobe(id), OnCharacter()); }
};

TEST_F(DressingUp, AnOutfitIsWornOnTheHubAndAfterARestart) {
    Unlock({"top-hat", "round-glasses", "stripy-tie", "shoe-bow"});
    const auto play = [&] {
        _driver->AwaitObject("Button-Play");
        _driver->Tap("Button-Play");
        _driver->AwaitScene("Pathway-Red");
    };
    play();
    _driver->Visit("Place-GameDressingUp");
    _driver->AwaitScene(SceneName);
    const SoundLog sounds;
    _driver->Wait(1);

    // The order matters: the party hat goes on first and the top hat takes its place at the end,
    // so three props are worn after four drags.
    for (const char* id : {"party-hat", "round-glasses", "stripy-tie", "top-hat"}) PutOn(id);
    EXPECT_EQ(Worn(), (Ids{"top-hat", "round-glasses", "stripy-tie"}));
    Drag(InWardrobe("shoe-bow"), Floor);
    EXPECT_EQ(Shown(), (Ids{"party-hat", "shoe-bow"}));
    Drag("Neck/Attachment Collider", Floor);
    EXPECT_EQ(Shown(), (Ids{"party-hat", "shoe-bow", "stripy-tie"}));
    // One success for each of the four props put on, and one swoosh for each of the two dropped on
    // the floor. The party hat that was pushed off adds neither.
    EXPECT_EQ(sounds.Requested("sfx/success"), 4);
    EXPECT_EQ(sounds.Requested("sfx/swoosh-down"), 2);
    EXPECT_EQ(sounds.Requested("vo/characters/red-catchphrase"), 1);

    Finish(*_driver);
    EXPECT_FALSE(App().Shared<ProfileData>().hasPendingReward());
    _driver->AwaitScene("Pathway-Red");
    const Ids outfit{"top-hat", "round-glasses"};
    // This is now the character on the hub, so the outfit has been carried over from the room.
    EXPECT_EQ(Worn(), outfit);

    Start();
    EXPECT_TRUE(App().Shared<ProfileData>().HasCompletedPathwayActivity("Red"));
    play();
    EXPECT_EQ(Worn(), outfit);
    Open();
    // What is worn after the relaunch is not offered as well; the wardrobe holds the other three.
    EXPECT_EQ(Shown(), (Ids{"party-hat", "shoe-bow", "stripy-tie"}));
}

TEST_F(DressingUp, EveryCharacterHasARoomAndItsOwnClosingLine) {
    const std::map<CharacterGender, std::string> lines{{CharacterGender::Male, "vo/dressing/feedback-he"},
                                                       {CharacterGender::Female, "vo/dressing/feedback-she"},
                                                       {CharacterGender::Neutral, "vo/dressing/feedback-neutral"}};
    for (const TL::CharacterType colour : TL::TintlingColours::ColorOrder) {
        const auto info = App().Assets().LoadNow<CharacterInfoData>(CharacterInfoData::AddressOf(colour));
        SCOPED_TRACE(info->characterName());
        Open("dressing-" + info->characterName());
        const SoundLog sounds;
        PlayDressingUp(*_driver);
        // The log is new for each character, so a line left over from the one before cannot be
        // counted.
        EXPECT_EQ(sounds.Requested(lines.at(info->gender)), 1);
        EXPECT_EQ(info->GetProp(CharacterPropLocation::Head), "party-hat");
        EXPECT_TRUE(App().Shared<ProfileData>().HasCompletedPathwayActivity(std::string(EnumName(colour))));
    }
}

TEST_F(DressingUp, APropReplacedInTheFirstMomentComesBack) {
    Unlock({"top-hat"});
    SaveRedOutfit(R"([{"propLocation": "Head", "reward": "top-hat"}])");
    Open();
    // Uses the driver directly, as the fixture's Drag would wait 1.2 seconds and the first moment
    // would be over.
    _driver->Drag({InWardrobe("party-hat"), OnCharacter()});
    ASSERT_EQ(_driver->Find("Draggable Slot"), nullptr) << "the drop came too late to show anything";
    EXPECT_EQ(Worn(), Ids{"party-hat"});
    // The top hat was worn from the start and never came from the wardrobe, yet it must be offered
    // there once it is replaced.
    EXPECT_EQ(Shown(), Ids{"top-hat"});
}

TEST_F(DressingUp, APropWithNoPlaceOnTheCharacterComesBackAndIsNotSaved) {
    Open();
    // Takes the head's slot away while the room is open, so that the hat is dropped on the
    // character but finds no place.
    std::erase_if(Data().character->_propSlots,
                  [](const auto& slot) { return slot->propLocation() == CharacterPropLocation::Head; });
    PutOn("party-hat");
    EXPECT_TRUE(TakeErrors("Target Slot Does not exsist: Head"));
    EXPECT_EQ(Shown(), Ids{"party-hat"});
    // Reads the outfit back from the save, so that the check below is not answered from memory.
    Data().characterInfo->Load();
    EXPECT_EQ(Data().characterInfo->GetProp(CharacterPropLocation::Head), std::nullopt);
}

TEST_F(DressingUp, UnknownRewardsAndPlacesOfASavedOutfitAreSkipped) {
    Unlock({"stripy-tie"});
    // The first entry has an unknown place, the second an unknown reward, and the third is good.
    // The tie must still be worn, and the hat must end up in the wardrobe instead of vanishing.
    SaveRedOutfit(R"([{"propLocation": "Tail", "reward": "party-hat"}, {"propLocation": "Eyes", "reward": "monocle"},
                      {"propLocation": "Neck", "reward": "stripy-tie"}])");
    Open();
    EXPECT_EQ(Worn(), Ids{"stripy-tie"});
    EXPECT_EQ(Shown(), Ids{"party-hat"});
}

TEST_F(DressingUp, DoneActsOnceAndOnlyWhileDressing) {
    _driver->Open("dressing-red");
    _driver->Await("the room", [&] { return _driver->InScene(SceneName); });
    DressingUpLogic& logic = *App().Scenes().FindAll<DressingUpLogic>().at(0);
    // Presses Done at each look until play starts, so the states before it are tried too. The
    // state is looked at first, so none of these presses falls into play itself.
    _driver->Await("the play to start", [&] {
        if (Data().state() == State::Interaction) return true;
        logic.UE_Complete();
        return false;
    });
    _driver->Wait(0.5f);
    // The introduction is still being spoken, so the early presses did not cut it short.
    ASSERT_TRUE(SoundLog::IsPlaying("vo/dressing/intro"));

    logic.UE_Complete();
    _driver->Wait(0.5f);
    // The closing line is the one voice left, which means that it replaced the introduction.
    EXPECT_EQ(SoundLog::Playing("vo/"), std::vector<std::string>{"vo/dressing/feedback-she"});
    _driver->AwaitState("State-Reward");
    logic.UE_Complete();
    _driver->AwaitScene("Title");
    // Done was pressed before, during and after play, yet completing was entered once.
    EXPECT_EQ(Logged("[StateComplete] Enter"), 1);
}

TEST_F(DressingUp, ASecondFingerFreezesACarriedPropAndFinishingDropsNothing) {
    Unlock({"stripy-tie"});
    Open();
    PutOn("party-hat");
    const Object& tie = ItemOf("stripy-tie").GetObject();
    _driver->Down(0, InWardrobe("stripy-tie"));
    _driver->Move(0, Floor);
    const Vec3 carriedTo = tie.WorldPosition();
    // The floor spot is at 0.12 of the screen's width, left of the middle, so the prop really
    // followed the finger before being frozen.
    EXPECT_LT(carriedTo.x, 0);

    // Presses the hat being worn while the first finger still carries the tie.
    _driver->Down(1, "Head/Attachment Collider");
    _driver->Move(0, OnCharacter());
    EXPECT_EQ(tie.WorldPosition(), carriedTo);

    _driver->Down(2, "Button-Done");
    // Done is let go first, so the other two fingers are lifted after the game has finished. The
    // first is over the character by then, and its tie must not be put on.
    for (const int finger : {2, 1, 0}) _driver->Up(finger);
    ASSERT_EQ(Data().state(), State::Complete);
    EXPECT_EQ(Worn(), Ids{"party-hat"});
    EXPECT_NE(_driver->Find("Slot-Head/Attachment"), nullptr);
    EXPECT_TRUE(EveryPropIsInOnePlace());
}

TEST_F(DressingUp, EveryPropFitsItsPlaceAndCanBePulledOffAgain) {
    UnlockAll();
    Open();
    _driver->Wait(1.2f);
    Ids tried;
    // Each round tries one prop that has not been tried, so the loop ends once every unlocked prop
    // has had its turn. If the wardrobe shows nothing new, the assertion stops the test instead of
    // letting it go round for ever.
    while (tried.size() < Catalogue().GetUnlockedRewards().size()) {
        const Ids shown = Shown();
        const auto untried = std::ranges::find_if(shown, [&](const auto& id) { return !tried.contains(id); });
        ASSERT_NE(untried, shown.end());
        // Refers into the copy made above, so it stays valid while the wardrobe changes.
        const std::string& id = *untried;
        SCOPED_TRACE(id);
        tried.insert(id);
        const SpriteRenderer& picture = *ItemOf(id)._spriteRenderer;
        const Vec2 size = picture._sprite->_quad.Transformed(picture.GetObject().WorldMatrix()).Size();
        // The picture's size in the world must fit the item's bounds in both width and height,
        // with 0.01 allowed for rounding.
        EXPECT_TRUE(glm::all(glm::lessThan(size, ItemOf(id).bounds().Size() + 0.01f)));

        PutOn(id);
        ASSERT_EQ(Worn(), Ids{id});
        // Needs no slot's name, as just one prop is being worn.
        Drag("Attachment Collider", Floor);
        ASSERT_EQ(Worn(), Ids{});
    }
}

TEST_F(DressingUp, AFailedLoadOrAnUnknownCharacterTakesTheChildBack) {
    // A record that loads without trouble but names a character who does not exist, so the failure
    // comes after the load.
    App().Assets().Register("dressing-nobody", [] {
        auto record = std::make_shared<DataConfigGameDressingUp>();
        record->_id = "Beige";
        return record;
    });
    const struct {
        std::string record, failing, error;
    } cases[] = {
        {"", "", "Activity Config has not been set!"},
        {"dressing-nobody", "", "Beige"},
        {"dressing-red", "dressing-red", "Game Config failed"},
        {"dressing-red", "Tintling-Red", "Character Prefab failed"},
        {"dressing-red", "characters/red", "Character Info failed"},
        {"dressing-red", "dressing/icons/red", "Icon failed"},
        {"dressing-red", "dressing/doors/red", "Door failed"},
        {"dressing-red", "dressing/windows/meadow", "Window failed"},
    };
    for (const auto& [record, failing, error] : cases) {
        SCOPED_TRACE(error);
        // The address is copied into the function, which therefore does not depend on the loop's
        // own variable.
        App().Assets()._faults.failLoad = [failing = failing](const std::string& address) {
            return address == failing;
        };
        LaunchActivity(App().Shared<ActivityData>(), App().Shared<TL::SceneChannels>().sceneLoad, record, SceneName);
        _driver->AwaitLog(error);
        // Each case has to end on the title, from which the next one is launched.
        _driver->AwaitScene("Title");
        EXPECT_TRUE(TakeErrors(error));
    }
    TakeErrors("it was made to fail");
}

TEST_F(DressingUp, APropThatFailsToLoadIsOfferedAgainLater) {
    Unlock({"stripy-tie"});
    App().Assets()._faults.failLoad = [](const std::string& address) { return address == "props/stripy-tie"; };
    Open();
    EXPECT_EQ(Shown(), Ids{"party-hat"});
    EXPECT_TRUE(TakeErrors("props/stripy-tie"));
    App().Assets()._faults.failLoad = nullptr;
    // Dropping the hat on the floor changes nothing worn, but it makes the wardrobe offer its
    // props again, and this time the tie loads.
    Drag(InWardrobe("party-hat"), Floor);
    EXPECT_EQ(Shown(), (Ids{"party-hat", "stripy-tie"}));

    _driver->Tap("Button-Back");
    _driver->AwaitScene("Title");
    EXPECT_FALSE(App().Shared<ProfileData>().HasCompletedPathwayActivity("Red"));
    EXPECT_FALSE(SoundLog::IsPlaying("vo/dressing/"));
}

TEST_F(DressingUp, RandomTouchesNeverLoseOrDoubleAProp) {
    UnlockAll();
    // Loads finish in shuffled order, so a prop's picture may arrive after the prop has been moved
    // on.
    App().Assets()._faults.shuffleCompletions = true;
    Open();
    // The ways out are hidden, or a random touch would soon end the play.
    for (const char* exit : {"Button-Back", "Button-Done"}) _driver->Find(exit)->SetActive(false);

    int faultyFrames = 0;
    // Counts the bad frames, so that a prop lost early gives one failed check and not one for each
    // frame after it.
    _driver->Monkey(IsSoaking() ? 600 : 100, [&] { faultyFrames += !EveryPropIsInOnePlace(); });
    EXPECT_EQ(faultyFrames, 0);
    // Guards against a run in which the touches missed the props and so proved nothing.
    EXPECT_GT(Logged("Setting Pro:"), 2) << "hardly anything was put on";
}

}  // namespace
}  // namespace Testing
