/*
 * Plays a small controller, written as JSON, on a body with one arm and compares the arm's pose
 * and the events heard with values worked out by hand. Clip values apply on top of the arm's rest
 * pose, so the expected numbers combine the two. Bound events append their name and the current
 * state to one string, which shows both their order and the state they fired in. Further tests
 * cover interruptions from within events, state behaviours, update order and the errors for faulty
 * controllers.
 */
#include "engine/animation/Animator.h"
#include "engine/storage/JsonNode.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

// Keys are pairs of time and value. No clip sets everything: idle has only a scale, wave a
// rotation and a switch, and the two walk clips only an x, which shows what becomes of the
// properties that the current clip leaves out.
constexpr std::string_view Controller = R"({
    "parameters": {"Wave": "trigger", "Walk": "trigger", "Tired": "bool", "Direction": "float"},
    "initial": "Idle",
    "states": {"Idle": {"clip": "idle"}, "Wave": {"clip": "wave"},
               "Walk": {"by": ["Direction"], "clips": [{"at": [-1], "clip": "left"}, {"at": [1], "clip": "right"}]}},
    "transitions": [{"to": "Wave", "trigger": "Wave"}, {"to": "Walk", "trigger": "Walk", "blend": 0.5},
                    {"from": "Wave", "to": "Idle", "atEnd": true},
                    {"from": ["Walk"], "to": "Idle", "atEnd": true, "if": {"Tired": true}}],
    "clips": {
        "idle": {"length": 1, "loop": true, "tracks": {"Arm": {"scale": [[0, 0.5]]}}},
        "wave": {"length": 1, "tracks": {"Arm": {"rotation": [[0, 0], [1, 40]], "active": [[0, 1], [0.75, 0]]}},
                 "events": [[0.5, "Half"], [0.5, "Also"], [1, "Waved"]]},
        "left": {"length": 1, "loop": true, "tracks": {"Arm": {"x": [[0, -2]]}}, "events": [[0, "Step"]]},
        "right": {"length": 1, "loop": true, "tracks": {"Arm": {"x": [[0, 2]]}}, "events": [[0, "Step"]]}}})";

class AnimatorTest : public EngineTest {
protected:
    // The rest pose is x 1, rotation 10 and scale 2, complete before the body is activated.
    AnimatorTest() {
        _arm._rotation = 10;
        _arm._scale = Vec2(2);
        for (const std::string name : {"Half", "Also", "Waved", "Step"}) {
            _animator.BindEvent(name, *this,
                                [this, name] { _heard += name + " in " + _animator.CurrentState() + ";"; });
        }
        _body.SetActive(true);
    }

    // The arm and the animator are made from the body, so it must be declared before them.
    Object& _body = _scene->Root().CreateInactive("Body");
    Object& _arm = _body.Create("Arm", {1, 0});
    Animator& _animator = _body.Add<Animator>(Animator::ReadController(JsonNode::FromText(Controller, "test")));
    std::string _heard;
};

TEST_F(AnimatorTest, PosesAreRelativeToRestAndLeaveTheRestToCode) {
    RunFrames();
    // Idle scales by 0.5, and half of the rest scale of 2 is 1.
    EXPECT_EQ(_arm._scale, Vec2(1));
    // No clip has a y track, so this value set by code must survive to the end.
    _arm._position.y = 7;
    _animator.SetTrigger("Wave");
    RunSeconds(0.5f);
    // Halfway through the wave its rotation is 20, added to the rest rotation of 10. The wave has
    // no scale track, so the scale is back at its rest value.
    EXPECT_NEAR(_arm._rotation, 30, 0.01f);
    EXPECT_EQ(_arm._scale, Vec2(2));
    RunSeconds(0.4f);
    EXPECT_FALSE(_arm.IsActive());
    RunSeconds(0.1f);
    // The event at the very end of the clip still fires in Wave, before the transition to Idle.
    EXPECT_EQ(_heard, "Half in Wave;Also in Wave;Waved in Wave;");
    EXPECT_EQ(_animator.CurrentState(), "Idle");
    EXPECT_TRUE(_arm.IsActive());
    EXPECT_EQ(_arm._rotation, 10);
    EXPECT_EQ(_arm._position.y, 7);
}

TEST_F(AnimatorTest, ALoopBlendsInFollowsItsFloatsAndLeavesOnlyAtItsEnd) {
    RunFrames();
    _animator.SetFloat("Direction", 0.3f);
    _animator.SetTrigger("Walk");
    RunSeconds(0.25f);
    // Direction 0.3 lies nearer to 1 than to -1, so the right clip plays alone. Its x of 2 on top
    // of the rest at 1 makes 3, and halfway through the 0.5 s blend the arm is at 2.
    EXPECT_NEAR(_arm._position.x, 2, 0.01f);
    _animator.SetFloat("Direction", -1);
    RunSeconds(1);
    _animator.SetBool("Tired", true);
    RunSeconds(0.7f);
    // Now the left clip gives 1 - 2 = -1. Tired was set 1.25 s into the walk, yet at 1.95 s the
    // second pass is still running, and Idle follows only after 2 s.
    EXPECT_EQ(_arm._position.x, -1);
    RunSeconds(0.2f);
    EXPECT_EQ(_animator.CurrentState(), "Idle");
    // One step for each pass begun, although both walk clips carry the event.
    EXPECT_EQ(_heard, "Step in Walk;Step in Walk;");
}

// Neither transition names a state to come from, so each can leave the state the other has
// entered. Both triggers are used up in one frame and the later one decides.
TEST_F(AnimatorTest, TriggersActInTheOrderTheyWereSet) {
    for (const auto& [first, last] : {std::pair{"Wave", "Walk"}, {"Walk", "Wave"}}) {
        _animator.SetTrigger(first);
        _animator.SetTrigger(last);
        RunFrames();
        EXPECT_EQ(_animator.CurrentState(), last);
    }
}

TEST_F(AnimatorTest, AnEventMayPlayDisableOrDestroy) {
    std::function<void()> interrupt;
    // The fixture's own handler for this event stays bound and runs first, which is why "Half in
    // Wave" is still heard. "Also", due at the same moment, must not follow once the state has
    // been left.
    _animator.BindEvent("Half", *this, [&] { interrupt(); });
    // Destroying comes last because the body cannot be activated again after it.
    const std::function<void()> interruptions[] = {[this] { _animator.Play("Idle"); },
                                                   [this] { _body.SetActive(false); }, [this] { _body.DestroyNow(); }};
    for (const auto& each : interruptions) {
        interrupt = each;
        _heard.clear();
        _body.SetActive(true);
        EXPECT_EQ(_animator.CurrentState(), "Idle");
        _animator.Play("Wave");
        RunSeconds(2);
        EXPECT_EQ(_heard, "Half in Wave;");
    }
}

TEST_F(AnimatorTest, ABehaviourChoosesTheClipAndMayLeaveItsState) {
    struct TurnRight final : StateBehaviour {
        int exits = 0;
        // Direction is set on entry and already picks the clip for the first pose: 1 + 2 = 3.
        void OnStateEnter(Animator& animator) override { animator.SetFloat("Direction", 1); }
        void OnStateUpdate(Animator& animator, float time) override {
            // The walk clip lasts 1 s, so this time has to run on across loops to get past 1.5.
            if (time > 1.5f) animator.Play("Idle");
        }
        void OnStateExit(Animator&) override { ++exits; }
    };
    const auto& behaviour = _animator.AddBehaviour<TurnRight>("Walk");
    _animator.Play("Walk");
    RunFrames();
    EXPECT_EQ(_arm._position.x, 3);
    RunSeconds(1.4f);
    EXPECT_EQ(behaviour.exits, 0);
    RunSeconds(1);
    EXPECT_EQ(behaviour.exits, 1);
}

TEST_F(AnimatorTest, OneEnabledAfterItsTurnIsPosedInThatFrame) {
    struct LateSwitch final : Component {
        Ref<Object> target;
        // Late enough for the animator to have missed its turn, yet the arm must show the idle
        // scale of 1 in this frame and not its rest scale of 2.
        void OnLateUpdate() override { target->SetActive(true); }
    };
    _body.SetActive(false);
    _scene->Create("Switch").Add<LateSwitch>().target = _body;
    RunFrames();
    EXPECT_EQ(_arm._scale, Vec2(1));
}

TEST_F(AnimatorTest, ABadControllerIsReportedWithItsField) {
    // Each row swaps the first match of a text for a faulty one: a state that does not exist, an
    // unknown track, an event past the end of its clip, and a trigger that is declared as a bool.
    const std::array<std::string, 3> faults[] = {{R"("initial": "Idle")", R"("initial": "Nap")", "initial"},
                                                 {R"("rotation")", R"("spin")", "wave.tracks.Arm.spin"},
                                                 {R"([1, "Waved"])", R"([2, "Waved"])", "wave.events"},
                                                 {R"("trigger": "Wave")", R"("trigger": "Tired")", "trigger"}};
    for (const auto& [good, bad, field] : faults) {
        std::string text(Controller);
        text.replace(text.find(good), good.size(), bad);
        try {
            Animator::ReadController(JsonNode::FromText(text, "test"));
            // Reached only if the faulty text was accepted.
            ADD_FAILURE() << bad;
        } catch (const DataError& fault) {
            EXPECT_NE(std::string(fault.what()).find(field), std::string::npos) << fault.what();
        }
    }
}

}  // namespace
}  // namespace Testing
