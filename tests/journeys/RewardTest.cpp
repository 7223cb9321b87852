/*
 * Follows a reward from the return to the hub, through the popover with the present, to the
 * unlocked prop. The tests watch two pieces of state, the profile's pending flag and the number of
 * unlocked rewards, and check that both come out right when a load fails or the child leaves
 * early.
 */
#include "app/core/Data/Rewards/RewardData.h"
#include "characters/TintlingColours.h"
#include "engine/ui/Image.h"
#include "tests/journeys/HubJourney.h"

namespace Testing {
namespace {

class RewardJourney : public HubJourney {
protected:
    void SetUp() override {
        StartOn(CharacterType::Blue);
        // Won() counts from this baseline, so the tests don't depend on how many props the profile
        // begins with.
        _unlockedAtStart = Unlocked();
    }

    static int Unlocked() { return int(App().Shared<RewardData>().GetUnlockedRewards().size()); }
    int Won() const { return Unlocked() - _unlockedAtStart; }
    void ReturnWithReward() { ReturnFrom(ContentType::GameOrderOfHue, true); }

    int _unlockedAtStart = 0;
};

TEST_F(RewardJourney, FiveTapsOpenOnePresentAndUnlockOneProp) {
    const SoundLog sounds;
    ReturnWithReward();
    _driver->AwaitState("State-Start");
    EXPECT_FALSE(Profile().hasPendingReward());
    EXPECT_EQ(_driver->Find("Present/Front")->Get<Image>()->_color, TintlingColours::Blue);

    // The first tap of a pass moves the present on and the second, coming at once, must not.
    // State-Pop stands twice because the fifth tap reaches it and the sixth leaves it there.
    for (const char* stage : {"State-One", "State-Two", "State-Three", "State-Four", "State-Pop", "State-Pop"}) {
        _driver->Wait(0.3f);
        _driver->Tap("Present");
        _driver->Tap("Present");  // Too soon to count.
        EXPECT_TRUE(_driver->InState(stage)) << stage;
    }
    _driver->AwaitState("State-Complete");
    EXPECT_EQ(sounds.Requested("vo/props/"), 1);
    // The greeting has to hold off until the present is done with; it is expected further down,
    // once the hub goes on.
    EXPECT_EQ(sounds.Requested("vo/hub/blue-return"), 0);
    EXPECT_NEAR(_driver->Find("Door")->_scale.x, 1.2f, 0.001f);

    ExpectToWalk();
    _driver->Wait(3);
    EXPECT_FALSE(_driver->InScene("RewardPopover"));
    EXPECT_EQ(sounds.Requested("vo/hub/present-start"), 1);
    EXPECT_EQ(sounds.Requested("vo/hub/blue-return"), 1);
    // Counting after another start shows that the unlock was kept, not just held by the running
    // app.
    Start();
    EXPECT_EQ(Won(), 1);
}

TEST_F(RewardJourney, WithNoPropLeftTheHubGoesOn) {
    while (App().Shared<RewardData>().UnlockReward()) continue;
    const SoundLog sounds;
    ReturnWithReward();
    ExpectToWalk();
    EXPECT_EQ(sounds.Requested("vo/hub/present-"), 0);
    EXPECT_FALSE(Profile().hasPendingReward());
    EXPECT_FALSE(_driver->InScene("RewardPopover"));
}

TEST_F(RewardJourney, PropThatCannotLoadIsKeptAndTheHubGoesOn) {
    FailLoadsOf("props/");
    ReturnWithReward();
    ExpectToWalk();
    EXPECT_EQ(Logged("An Error has occured while trying to load Reward"), 1);
    // The prop is already unlocked when its load fails, so the child keeps it although the present
    // was not shown.
    EXPECT_EQ(Won(), 1);
    TakeErrors("props/");
}

TEST_F(RewardJourney, StaysPendingWhenTheChildLeavesBeforeThePopoverOpens) {
    ReturnWithReward();
    _driver->Wait(0.3f);
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Title");
    EXPECT_TRUE(Profile().hasPendingReward());
    EXPECT_EQ(Won(), 0);

    // This return brings no reward of its own, so the present that opens is the one left pending.
    ReturnFrom(ContentType::GameOrderOfHue, false);
    _driver->AwaitState("State-Start");
    EXPECT_EQ(Won(), 1);
}

TEST_F(RewardJourney, StaysPendingWhenThePopoverCannotLoad) {
    FailLoadsOf("RewardPopover");
    ReturnWithReward();
    ExpectToWalk();
    // Here the popover itself is what fails, and the flag stays up so that the present can be
    // offered later.
    EXPECT_TRUE(Profile().hasPendingReward());
    EXPECT_TRUE(TakeErrors("Failed to load addressable scene."));
    TakeErrors("RewardPopover");
}

}  // namespace
}  // namespace Testing
