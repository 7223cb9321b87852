/*
 * Tests the Tintlings' looks, animation, speech and idle behaviour by building real characters and
 * running frames. Most checks read the result from the scene, as the size or position of a named
 * part, or from the animator's current state. Time passes only through RunFrames and RunSeconds,
 * so the waits in a test decide which moment of an animation it sees.
 */
#include <set>

#include "app/core/Character/CharacterInfoData.h"
#include "app/core/Character/CharacterTransformFollower.h"
#include "characters/TintlingColours.h"
#include "core/AudioManager/AudioManager.h"
#include "core/AudioManager/SoundAssets.h"
#include "core/Characters/CharacterAnimatorBehaviours.h"
#include "engine/render/Renderer.h"
#include "tests/app/Character/TintlingFixture.h"

namespace Testing {
namespace {

using Direction = CharacterMoveDirection;
using Entrance = TintlingOptions::Entrance;
using TintlingTest = TintlingFixture;

TEST_F(TintlingTest, EveryTemplateBuildsWithATuftAndVoiceOfItsOwn) {
    // A set drops duplicates, so the count at the end shows that no two of the colours share a
    // tuft picture.
    std::set<std::string> tufts;
    for (const CharacterType colour : TintlingColours::ColorOrder) {
        Object& object = _app->Assets().LoadNow<Template>(TintlingTemplateAddress(colour))->Instantiate(_scene->Root());
        tufts.insert(object.Find("Rig/Body/Tuft/Picture")->Get<SpriteRenderer>()->_sprite->_address);

        const auto& info = *object.Get<TL::World::CharacterInfo>()->data;
        EXPECT_EQ(info.character, colour);
        // A copy of the success lines, to which the name and the catchphrase are added, so that
        // one loop can check every recording.
        auto lines = info._voSuccess;
        lines.insert(lines.end(), {info.voName, info.voCatchphrase});
        for (const auto& line : lines) {
            EXPECT_TRUE(std::filesystem::exists(_app->AssetFolder() / "audio" / (line.Address() + ".json")))
                << line.Address();
        }
    }
    RunFrames();
    EXPECT_EQ(tufts.size(), 20u);
    // Covers the building of all the templates and the frames run with them together.
    EXPECT_EQ(_warnings, std::vector<std::string>{});
}

TEST_F(TintlingTest, EachActionPlaysItsStateAndEndsWhereItShould) {
    // The state expected just after the action, and the one it has settled in two seconds later.
    // Moving, hiding and the shape hold until something else is played, while a pop out ends
    // hidden.
    struct Case {
        std::function<void(TintlingCharacter&)> action;
        std::string state, after;
    };
    const Case cases[] = {
        {&TintlingCharacter::PlayWave, "Wave", "Idle"},
        {&TintlingCharacter::PlayCelebration, "Celebrate", "Idle"},
        {&TintlingCharacter::PlayReactionFail, "ReactFail", "Idle"},
        {[](auto& c) { c.PlayReactionSuccess(Direction::Left); }, "ReactSuccess", "Idle"},
        {[](auto& c) { c.PlayTouch(Direction::Left, CharacterTouchHeight::Low); }, "Touch", "Idle"},
        {[](auto& c) { c.PlayMove(Direction::Right, 1); }, "Move", "Move"},
        {&TintlingCharacter::PlayPopOut, "PopOut", "Hide"},
        {&TintlingCharacter::PlayPopIn, "PopIn", "Idle"},
        {&TintlingCharacter::Hide, "Hide", "Hide"},
        {&TintlingCharacter::PlayShape, "Shape", "Shape"},
        {&TintlingCharacter::PlayIdle, "Idle", "Idle"},
    };
    auto& character = Make();
    Animator& animator = *character.animator();
    // In the first round each action starts from where the one before it ended, so the order of
    // the cases matters: PopIn follows PopOut and starts hidden. In the second round each starts
    // from the shape, and has to leave it.
    for (const bool fromShape : {false, true}) {
        for (const auto& [action, state, after] : cases) {
            SCOPED_TRACE(state + (fromShape ? " from the shape" : ""));
            if (fromShape) character.PlayShape();
            RunFrames();
            action(character);
            RunFrames();
            EXPECT_EQ(animator.CurrentState(), state);
            RunSeconds(2);
            EXPECT_EQ(animator.CurrentState(), after);
            // The animator's flag and the character's own must agree, and both must be cleared by
            // any action that leaves the shape.
            EXPECT_EQ(animator.GetBool("IsShape"), after == "Shape");
            EXPECT_EQ(character.isShape(), after == "Shape");
            EXPECT_NEAR(ShownSize(character), after == "Hide" ? 0 : 1, 0.1f);
        }
    }
}

TEST_F(TintlingTest, TouchesReachTheSideAndHeightAskedFor) {
    auto& character = Make();
    for (const auto& [direction, hand] :
         {std::pair{Direction::Left, "Rig/Body/ArmLeft/HandLeft"}, {Direction::Right, "Rig/Body/ArmRight/HandRight"}}) {
        // Starts again for each hand. The low touch must reach above 0.2, and each later one at
        // least 0.2 above the last.
        float below = 0;
        for (const auto height : {CharacterTouchHeight::Low, CharacterTouchHeight::Mid, CharacterTouchHeight::High}) {
            character.PlayTouch(direction, height);
            RunSeconds(0.4f);
            const Vec3 reach = character.GetObject().Find(hand)->WorldPosition();
            // Multiplying by the direction's value lets one bound serve both sides.
            EXPECT_GT(reach.x * float(direction), 1.4f);
            EXPECT_GT(reach.y, below + 0.2f);
            below = reach.y;
        }
    }
}

TEST_F(TintlingTest, EntersAsAskedAndBringsItsShadow) {
    auto& standing = Make();
    auto& popping = Make({.entrance = Entrance::PopIn});
    auto& hidden = Make({.entrance = Entrance::Hidden});
    auto& interrupted = Make({.entrance = Entrance::PopIn});
    // Switched off and on before its entrance has played. The checks below expect it to stay
    // hidden, even after the time in which the other one pops in.
    interrupted.GetObject().SetActive(false);
    interrupted.GetObject().SetActive(true);
    EXPECT_NEAR(ShownSize(standing), 1, 0.1f);
    // The pop in has not begun to show yet, so its size is still exactly 0.
    EXPECT_EQ(ShownSize(popping), 0);

    RunSeconds(2.5f);
    EXPECT_NEAR(ShownSize(popping), 1, 0.1f);
    EXPECT_NEAR(ShownSize(popping, "Shadow"), 1, 0.1f);
    EXPECT_EQ(ShownSize(hidden), 0);
    EXPECT_EQ(ShownSize(interrupted), 0);
}

TEST_F(TintlingTest, FootstepsSoundOnlyWhileWalking) {
    int steps = 0;
    App().Shared<Kelvara::Audio::AudioBus>().eventPlay.Bind(*this, [&] { ++steps; });
    auto& character = Make();
    character.PlayMove(Direction::Left, 1);
    RunSeconds(1.1f);
    // Four steps in 1.1 seconds of walking. The same number two seconds after the stop shows that
    // no more were played.
    EXPECT_EQ(steps, 4);
    character.StopMove();
    RunSeconds(2);
    EXPECT_EQ(steps, 4);
}

TEST_F(TintlingTest, BlinksAgainAndAgainWithItsEyelidsOnItsEyes) {
    auto& character = Make();
    // Walking keeps the face moving, so eyelids that did not follow it would drift off the eyes.
    character.PlayMove(Direction::Left, 1);
    Object& lids = *character.GetObject().Find("eyes - closed/Body/Face");
    int blinks = 0;
    // Eighteen seconds at 60 frames a second, to leave time for at least two blinks.
    for (int frame = 0; frame < 18 * 60; ++frame) {
        const bool wasClosed = lids.IsActive();
        RunFrames();
        if (!lids.IsActive()) continue;
        // Counts only the frame in which the lids appear, so a blink that lasts several frames
        // counts once.
        blinks += !wasClosed;
        if (!wasClosed) continue;  // The followers may not have had a frame yet.
        ASSERT_LT(glm::distance(lids.WorldPosition(), character.GetObject().Find("Rig/Body/Face")->WorldPosition()),
                  1e-4f);
    }
    EXPECT_GE(blinks, 2);
}

TEST_F(TintlingTest, FidgetsWhenLeftAloneButNotWhileSpeaking) {
    auto& character = Make();
    // Gives the time until a state whose name starts with "Bored", or 10 when 600 frames pass
    // without one.
    const auto secondsUntilBored = [&] {
        int frames = 0;
        for (; frames < 600 && !character.animator()->CurrentState().starts_with("Bored"); ++frames) RunFrames();
        return float(frames) / 60;
    };
    // A list with no triggers must be harmless.
    character.animator()
        ->AddBehaviour<Kelvara::Core::Characters::CharacterAnimatorIdleController>("Idle")
        ._timeUntilBored = 0;

    character.SetSpeaking(true);
    // Exactly 10 means that the search ran out, so the character never fidgeted while speaking.
    EXPECT_EQ(secondsUntilBored(), 10);
    character.SetSpeaking(false);
    const float seconds = secondsUntilBored();
    EXPECT_GE(seconds, 4);
    EXPECT_LE(seconds, 6.1f);
}

TEST_F(TintlingTest, SaysALineWithOneMouthAtATimeAndThenRests) {
    Kelvara::Audio::RegisterSoundAssets(App().Assets());
    // The bus is assigned while the object is inactive, so the manager already has it on
    // activation.
    Object& managers = _scene->Root().CreateInactive("Audio");
    managers.Add<AudioManager>()._audioBus = &App().Shared<AudioBus>();
    managers.SetActive(true);
    auto& character = Make();
    const Object& face = *character.GetObject().Find("Rig/Body/Face");

    bool done = false;
    character.PlayCelebration();  // Its grin must give way to the words.
    character.PlayVO("vo/characters/red-catchphrase", 0, {*this, [&] { done = true; }});
    std::set<std::string> mouths, states;
    // The limit of 600 frames lets a line that never ends fail at the check of `done` instead of
    // running forever.
    for (int frame = 0; frame < 600 && !done; ++frame) {
        RunFrames();
        int shown = 0;
        for (const auto* picture : face.GetAllInChildren<SpriteRenderer>()) {
            // Skips hidden pictures and those that are not mouths, since the face holds other
            // sprites too.
            if (!picture->IsActiveAndEnabled() || !picture->_sprite->_address.starts_with("tintling/mouths")) continue;
            mouths.insert(picture->Name());
            ++shown;
        }
        // Checked in every frame, so a change of mouth may neither leave a gap nor show two at
        // once.
        ASSERT_EQ(shown, 1);
        states.insert(character.animator()->CurrentState());
    }
    EXPECT_TRUE(done);
    EXPECT_GE(mouths.size(), 6u);
    EXPECT_TRUE(states.contains("Speak"));
    // Gives the animator one more frame after the callback to go back to Idle.
    RunFrames();
    EXPECT_EQ(character.animator()->CurrentState(), "Idle");
    EXPECT_GT(ShownSize(character, "Rig/Body/Face/mouth/Smile"), 0);
}

TEST_F(TintlingTest, AFollowerCanSwapAxes) {
    Object& followed = _scene->Create("Followed");
    followed._position = {2, 5, 1};
    followed._rotation = 30;
    Object& object = _scene->Create("Follower");
    auto& follower = object.Add<TL::World::CharacterTransformFollower>();
    follower._transformToFollow = followed;
    follower._flipPositionX = follower._ignoreRotation = true;
    RunFrames();
    // With only x swapped, x takes the followed y of 5, while y and z are followed as usual. The
    // rotation of 30 is ignored and stays 0.
    EXPECT_EQ(object._position, Vec3(5, 5, 1));
    EXPECT_EQ(object._rotation, 0);

    follower._flipPositionY = true;
    follower._positionOffset = {10, 0, 0};
    RunFrames();
    // With both swapped, (2, 5, 1) becomes (5, 2, 1). The offset is added after the swap: 10 goes
    // to x and makes it 15.
    EXPECT_EQ(object._position, Vec3(15, 2, 1));
}

}  // namespace
}  // namespace Testing
