/*
 * Tests how a character puts on, loses, saves and restores its props, from simulated touches to
 * the pictures shown. Each test calls Enter to build the character, changes the outfit through
 * Wear or a finger, and then checks the slots and the events heard. Tests of saving restart the
 * app and enter again, so that what they see comes from the stored record and not from the old
 * objects.
 */
#include <nlohmann/json.hpp>

#include "app/core/Character/CharacterPropController.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/storage/KeyValueFile.h"
#include "tests/app/Character/TintlingFixture.h"

namespace Testing {
namespace {

using namespace TL::World;
using Place = CharacterPropLocation;
using TL::World::Core::Profiles::ProfileData;

class OutfitTest : public TintlingFixture {
protected:
    // Must come after anything the character should find in its save, and again after a restart,
    // since the character, its controller and both event bindings are made here.
    void Enter() {
        _character = Make({.outfit = true}, CharacterType::LightGrey);
        _props = _character->GetObject().Get<CharacterPropController>();
        // Both events go into one list, so a test can check their order as well as their number.
        // Enter does not clear the list.
        _props->Event_ReleaseReward.Bind(*this, [this](RewardDataItem* reward) { _heard.push_back(reward->id()); });
        _props->Event_PropDragged.Bind(*this, [this] { _heard.emplace_back("dragged"); });
        RunSeconds(0.5f);
    }

    // Prepare has to run before Enter, because the restarted app needs its Tintlings registered
    // and a camera in the scene.
    void RestartAndEnter() {
        Restart();
        Prepare();
        Enter();
    }

    // Waits 1.2 seconds after the change, so that callers can check the result at once.
    void Wear(Place place, const std::string& id) {
        _props->SetPropAndReact(place, App().Shared<RewardData>().FindReward(id));
        RunSeconds(1.2f);
    }

    Object& Slot(Place place) const { return *_character->GetObject().Find("Slot-" + std::string(EnumName(place))); }

    /// The address of the picture that can be seen there.
    std::string Shown(Place place) const {
        const auto& slot = *Slot(place).Get<CharacterPropSlot>();
        return slot.attachment().GetObject().IsActive() ? slot.sprite()->_address : "";
    }

    // Takes a point in the world and converts it with the main camera, so tests can aim at a prop
    // by its position in the scene.
    void Press(int finger, Vec2 point) {
        App().GetInput().QueuePress(finger, Camera::Main()->WorldToScreen(point));
        RunFrames(2);
    }
    void Move(int finger, Vec2 point) {
        App().GetInput().QueueMove(finger, Camera::Main()->WorldToScreen(point));
        RunFrames(2);
    }
    void Lift(int finger) {
        App().GetInput().QueueRelease(finger);
        RunFrames(2);
    }

    // Must name the colour that Enter builds, or the record saved under it would not be the one
    // this character reads.
    static constexpr const char* Key = "character-lightgrey-props-data";
    Ref<TintlingCharacter> _character;
    Ref<CharacterPropController> _props;
    std::vector<std::string> _heard;
};

TEST_F(OutfitTest, APropTurnsWithItsWearerIsReplacedAndComesBackAfterARestart) {
    Enter();
    Wear(Place::Head, "top-hat");
    // The hat hides the tuft while it is worn.
    EXPECT_EQ(ShownSize(*_character, "Rig/Body/Tuft/Picture"), 0);
    _character->PlayMove(CharacterMoveDirection::Left, 1);
    // No frame runs between the move and this check, so the picture has to turn within the call.
    EXPECT_EQ(Shown(Place::Head), "props/top-hat/left");
    _character->PlayMove(CharacterMoveDirection::Right, 1);
    EXPECT_EQ(Shown(Place::Head), "props/top-hat/right");

    Wear(Place::Head, "royal-crown");
    // Only the replaced prop is released; the crown that took its place is not.
    EXPECT_EQ(_heard, std::vector<std::string>{"top-hat"});
    RestartAndEnter();
    EXPECT_EQ(Shown(Place::Head), "props/royal-crown/front");
}

TEST_F(OutfitTest, DraggingTakesAPropOffAndASecondFingerFreezesIt) {
    Enter();
    Wear(Place::Head, "top-hat");
    _props->EnablePropDragging();
    const Object& copy = *Slot(Place::Head).Find("Draggable Slot");

    Press(0, {0, 2.6f});
    EXPECT_EQ(Shown(Place::Head), "");
    Move(0, {4, 2.6f});
    EXPECT_NEAR(copy.WorldPosition().x, 4, 0.05f);
    // While the second finger is down, the copy stays at 4 although the first finger goes on to
    // -4.
    Press(1, {0, 2.6f});
    Move(0, {-4, 2.6f});
    EXPECT_NEAR(copy.WorldPosition().x, 4, 0.05f);
    Lift(1);
    // Lifting the second finger is enough for the copy to catch up with the first, without another
    // move.
    EXPECT_NEAR(copy.WorldPosition().x, -4, 0.05f);
    Lift(0);
    EXPECT_EQ(_heard, (std::vector<std::string>{"top-hat", "dragged"}));
    EXPECT_GT(ShownSize(*_character, "Rig/Body/Tuft/Picture"), 0);

    Press(0, {0, 2.6f});
    Lift(0);
    EXPECT_EQ(_heard.size(), 2u) << "an empty place cannot be touched";
    RestartAndEnter();
    EXPECT_EQ(Shown(Place::Head), "");
}

TEST_F(OutfitTest, EveryRewardCanBeWornAndPulledOffAgain) {
    Enter();
    _props->EnablePropDragging();
    const auto addresses = App().Assets().List("data/props");
    // Stops the test when the number of props changes, so a new prop needs this count raised.
    ASSERT_EQ(addresses.size(), 22u);
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const auto prop = App().Assets().LoadNow<CharacterPropData>(address);
        EXPECT_TRUE(
            std::filesystem::exists(App().AssetFolder() / "audio" / (prop->voRewardFeedback().Address() + ".json")));
        // The reward's id is what follows the first slash: "props/top-hat" gives "top-hat".
        const std::string id = address.substr(address.find('/') + 1);
        ASSERT_TRUE(App().Shared<RewardData>().FindReward(id));
        Wear(prop->propLocation(), id);
        EXPECT_EQ(Shown(prop->propLocation()), address + "/front");

        const auto& slot = *Slot(prop->propLocation()).Get<CharacterPropSlot>();
        // Aims at the middle of the box round the picture's outline, taken from the bone's space
        // to the world, so each prop is touched where it is drawn. Pressing and lifting on the
        // spot takes it off, which leaves the place empty for the next one.
        Press(0, slot.attachment().boneTransform()->ToWorld(Rect::Enclosing(slot.sprite()->_outline).Centre()));
        Lift(0);
        EXPECT_FALSE(slot.reward());
    }
}

TEST_F(OutfitTest, ADamagedOrUnknownRecordCostsOnlyItself) {
    // In turn: an unknown place, an entry that is no object, an unknown reward and an empty place.
    // The good record comes last, so it shows only if loading goes on past all the others.
    const auto saved = nlohmann::json::parse(R"([{"propLocation": "Tail", "reward": "top-hat"}, 7,
        {"propLocation": "Head", "reward": "retired-hat"}, {"propLocation": "Nose", "reward": null},
        {"propLocation": "Eyes", "reward": "star-glasses"}])");
    ASSERT_EQ(App().SaveFile(ProfileData::PROFILE_NAME).Save(Key, saved), WriteResult::Done);
    Enter();
    EXPECT_EQ(Shown(Place::Head), "");
    EXPECT_EQ(Shown(Place::Eyes), "props/star-glasses/front");
}

TEST_F(OutfitTest, APropThatFailsToLoadLeavesTheOldOneShowing) {
    Enter();
    Wear(Place::Head, "top-hat");
    // Fails this one address only, and is set once the hat is on.
    App().Assets()._faults.failLoad = [](const std::string& address) { return address == "props/curly-wig"; };
    Wear(Place::Head, "curly-wig");
    TakeErrors("props/curly-wig");
    EXPECT_EQ(Logged("Character Prop failed to load!"), 1);
    EXPECT_EQ(Shown(Place::Head), "props/top-hat/front");
}

TEST_F(OutfitTest, AnOutfitDoesNotSurviveAResetInMemory) {
    Enter();
    Wear(Place::Head, "top-hat");
    // The character still wears the hat when the profile is cleared. Putting on the glasses
    // afterwards must store them alone, without writing the hat back.
    App().Shared<ProfileData>().Clear();
    Wear(Place::Eyes, "round-glasses");
    RestartAndEnter();
    EXPECT_EQ(Shown(Place::Head), "");
    EXPECT_EQ(Shown(Place::Eyes), "props/round-glasses/front");
}

}  // namespace
}  // namespace Testing
