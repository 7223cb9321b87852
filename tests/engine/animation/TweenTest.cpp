/*
 * Checks tweens by running the app for set times and comparing the object's position, rotation and
 * scale with linear steps worked out by hand. Tests share one object and a counter raised by
 * completion callbacks, so a cancelled tween shows as a missing count. The last test watches a
 * window whose opening and closing overlap.
 */
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIWindow.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class TweenTest : public EngineTest {
protected:
    Object& _object = _scene->Create("Thing");
    int _completions = 0;
    Callback<> _count{*this, [this] { ++_completions; }};
};

TEST_F(TweenTest, NoEaseJumpsOnItsWayOrAtItsEnds) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is meant to jump, so it is exempt.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(ApplyEase(ease, i / 1000.f), ApplyEase(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << i;
        }
    }
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsExactlyOnTime) {
    TweenMoveX(_object, 10, 1).SetDelay(0.5f).OnComplete(_count);
    RunSeconds(0.25f);
    // Moved during the delay, so the tween must start from 6 and not from 0. At 1 s it is halfway
    // from 6 to 10, at 8, even though the object is inactive.
    _object._position.x = 6;
    _object.SetActive(false);
    RunSeconds(0.75f);
    EXPECT_NEAR(_object._position.x, 8, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(_object._position.x, 10);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(IsTweening(_object));
}

TEST_F(TweenTest, LoopsRestartAndPingPongsComeBack) {
    TweenMoveX(_object, 4, 1).Loop(2);
    TweenMoveY(_object, 4, 1).PingPong(1).OnComplete(_count);
    TweenRotate(_object, 4, 1).PingPong();
    // A quarter into the second pass, the loop has begun again at 0 and reached 1, while the
    // ping-pong is on its way back from 4 and stands at 3.
    RunSeconds(1.25f);
    EXPECT_NEAR(_object._position.x, 1, 0.01f);
    EXPECT_NEAR(_object._position.y, 3, 0.01f);
    RunSeconds(4);
    EXPECT_EQ(_object._position, Vec3(4, 0, 0));
    EXPECT_EQ(_completions, 1);
    // Without a count the ping-pong never ends. After 5.25 s, with 2 s for each round trip, it is
    // again a quarter of the way back.
    EXPECT_NEAR(_object._rotation, 3, 0.01f);
}

TEST_F(TweenTest, CallbacksMayCancelAndStartTweens) {
    TweenValue(_object, 0, 1, 0,
               {*this,
                [this] {
                    // Cancels the running tween as well as the move started after it, so neither
                    // completes and x stays 0. The hundred tweens added here make the set of
                    // tweens grow while it is being worked through.
                    CancelTweens(_object);
                    for (int i = 0; i < 100; ++i) TweenScale(_object, 2.f, 0.1f);
                }})
        .OnComplete(_count);
    TweenMoveX(_object, 5, 0).OnComplete(_count);
    RunSeconds(1);
    EXPECT_EQ(_completions, 0);
    EXPECT_EQ(_object._position.x, 0);
    EXPECT_EQ(_object._scale, Vec2(2));
}

TEST_F(TweenTest, DiesWithItsObject) {
    TweenMoveX(_object, 1, 0.5f).OnComplete(_count);
    _object.Destroy();
    RunSeconds(1);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, AWindowTurnedOnWhileGoingOutStaysOpenAtItsAuthoredSize) {
    Object& object = _scene->Root().CreateInactive("Window");
    auto& window = object.Add<UIWindow>();
    window._panel = object.Create("Panel");
    window._panel->_scale = Vec2(2);

    window.TurnOn();
    RunSeconds(1);
    window.TurnOff();
    EXPECT_FALSE(object.Get<CanvasGroup>()->_blocksRaycasts);
    RunSeconds(0.1f);
    // Only 0.1 s into closing, so the earlier close must neither switch the window off later nor
    // leave the panel at a size it had on the way.
    window.TurnOn();
    RunSeconds(1);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(object.Get<CanvasGroup>()->_alpha, 1);
    EXPECT_EQ(window._panel->_scale, Vec2(2));

    window.TurnOff();
    RunSeconds(1);
    EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace Testing
