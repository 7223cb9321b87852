/*
 * Queues touches and window events and checks what a listening ball in the middle of the screen
 * hears from them. The sensor collects its callbacks as words in one string, and Take returns and
 * empties it, so each check covers only what happened since the last. Queued input is handed out
 * over several frames, which is why tests run frames before they look. The window tests restart
 * the app with an offscreen window and push SDL events into it instead.
 */
#include <SDL.h>

#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class Sensor final : public Component, public IPointerHandler, public ITriggerHandler {
public:
    std::string Take() { return std::exchange(_heard, ""); }

private:
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnTriggerEnter(Collider2D& other) override { _heard += "enter:" + other.Name(); }
    void OnTriggerExit(Collider2D& other) override { _heard += "exit:" + other.Name(); }

    std::string _heard;
};

class Pointer : public EngineTest {
protected:
    Pointer() {
        // The ball sits at the scene's origin, which this camera shows at the middle of the
        // screen, where QueueTap presses.
        _scene->Create("Camera").Add<Camera>();
        _ball.Add<CircleCollider2D>()._radius = 1;
    }

    void QueueTap() {
        _input.QueuePress(0, _middle);
        _input.QueueRelease(0);
    }

    const Vec2 _middle = _app->ScreenSize() / 2.f;
    Input& _input = _app->GetInput();
    Object& _ball = _scene->Create("Ball");
    Sensor& _sensor = _ball.Add<Sensor>();
};

TEST_F(Pointer, QuickTapsAreSpreadOverFramesAndNoneIsLost) {
    QueueTap();
    QueueTap();
    // A press and its release never share a frame, so two taps queued together take four frames,
    // and the fifth has nothing left to tell.
    for (const char* expected : {"down ", "up click ", "down ", "up click ", ""}) {
        RunFrames();
        EXPECT_EQ(_sensor.Take(), expected);
    }
}

TEST_F(Pointer, ABurstOfTapsIsCutShortSoThatTheNextIsAnsweredWithinAFewFrames) {
    for (int i = 0; i < 1000; ++i) {
        // These taps land in a corner, away from the ball, so the sensor hears only the tap in the
        // middle that follows. Played out in full, the burst would hold that tap back for about
        // 2000 frames.
        _input.QueuePress(0, {1, 1});
        _input.QueueMove(0, {2, 2});
        _input.QueueRelease(0);
    }
    QueueTap();
    RunFrames(8);
    EXPECT_EQ(_sensor.Take(), "down up click ");
}

TEST_F(Pointer, PositionsOffTheScreenAreKeptOnItAndOnesThatAreNotNumbersAreDropped) {
    const Vec2 size = _app->ScreenSize();
    constexpr float Far = 1e30f, Nan = std::numeric_limits<float>::quiet_NaN();
    // Each axis is brought back to the screen by itself, which gives the corner at x 0 and full
    // height.
    _input.QueuePress(0, {-Far, Far});
    RunFrames();
    EXPECT_EQ(_input.PointerPosition(), Vec2(0, size.y));
    for (const auto& [given, kept] :
         std::vector<std::pair<Vec2, Vec2>>{{{Far, -Far}, {size.x, 0}},
                                            {{Nan, 10}, {size.x, 0}},
                                            {{20, std::numeric_limits<float>::infinity()}, {20, size.y}}}) {
        _input.QueueMove(0, given);
        RunFrames();
        EXPECT_EQ(_input.PointerPosition(), kept) << given.x << ", " << given.y;
    }
    _input.QueueRelease(0);
    // With no position to start from, this press must not create a touch at all.
    _input.QueuePress(1, {Nan, Nan});
    RunFrames(2);
    EXPECT_TRUE(_input.Touches().empty());
}

TEST_F(Pointer, ACancelledTouchOrOneLiftedElsewhereIsNoClick) {
    _input.QueuePress(0, _middle);
    // The cancelled touch ends with an "up" but no click, and the release after it finds no touch
    // to end.
    _input.QueueCancelAll();
    _input.QueueRelease(0);
    _input.QueuePress(0, _middle);
    // Moved off the ball before it is lifted: the ball that was pressed still hears "up", but no
    // click.
    _input.QueueMove(0, {5, 5});
    _input.QueueRelease(0);
    RunFrames(6);
    EXPECT_EQ(_sensor.Take(), "down up down up ");
}

TEST_F(Pointer, ASecondFingerNeverBecomesThePrimaryOne) {
    _input.QueuePress(4, {10, 10});
    _input.QueuePress(7, {20, 20});
    RunFrames();
    EXPECT_EQ(_input.PrimaryTouch()->finger, 4);
    _input.QueueRelease(4);
    RunFrames(2);
    EXPECT_EQ(_input.Touches().size(), 1u);
    // The second finger is still down, but it does not take over, so no pointer is held.
    EXPECT_FALSE(_input.PointerHeld());
}

TEST_F(Pointer, ImagesBlockCollidersAndCollidersWithoutHandlersBlockNothing) {
    // Lies at the same spot as the ball but has no handler, so the tap must pass on to the ball.
    _scene->Create("Drop zone").Add<BoxCollider2D>();
    QueueTap();
    RunFrames(2);
    EXPECT_EQ(_sensor.Take(), "down up click ");

    Object& canvas = _scene->Create("Canvas");
    canvas.Add<Canvas>();
    AddCover(canvas, "Cover");
    QueueTap();
    RunFrames(2);
    EXPECT_EQ(_sensor.Take(), "");
    // The cover takes the tap, yet the raycast still lists everything under the point: the cover,
    // the ball and the drop zone.
    EXPECT_EQ(_app->Pointers().Raycast(_middle).size(), 3u);
}

TEST_F(Pointer, ATriggerHearsEachEntryAndExitOnce) {
    _ball.Get<Collider2D>()->_isTrigger = true;
    Object& box = _scene->Create("Box", {1.45f, 1.45f});  // Their bounds overlap; their shapes do not.
    auto& collider = box.Add<BoxCollider2D>();
    RunFrames(2);
    EXPECT_EQ(_sensor.Take(), "");
    // Two frames run after each change, so an entry reported once per frame would show up twice.
    box._position = {1.2f, 0, 0};
    RunFrames(2);
    EXPECT_EQ(_sensor.Take(), "enter:Box");
    // Switching the collider off counts as leaving, although the box has not moved.
    collider.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(_sensor.Take(), "exit:Box");
}

/// Events as the window system sends them, to a window that nobody sees.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _options.headless = false;
        // The restart makes a new scene, so the camera and the ball are created after it.
        Restart();
        _scene->Create("Camera").Add<Camera>();
        Object& ball = _scene->Create("Ball");
        ball.Add<CircleCollider2D>()._radius = 1;
        _sensor = &ball.Add<Sensor>();
        RunFrames();
    }

    static void PushMouse(Uint32 type) {
        int width = 0, height = 0;
        // Mouse events use the window's own size, which is read here instead of being assumed
        // equal to the app's screen size.
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = width / 2;
        event.button.y = height / 2;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    static void PushFocusLost() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    Sensor* _sensor = nullptr;
};

TEST_F(WindowTest, TheMouseIsTheFirstTouchAndLosingFocusCancelsIt) {
    const Input& input = _app->GetInput();
    PushMouse(SDL_MOUSEBUTTONDOWN);
    RunFrames();
    _app->GetInput().QueuePress(3, {10, 10});
    RunFrames();
    ASSERT_EQ(input.Touches().size(), 2u);
    // The mouse came first and stays the primary touch although a finger has joined it.
    EXPECT_EQ(glm::distance(input.PrimaryTouch()->position, _app->ScreenSize() / 2.f), 0);
    PushMouse(SDL_MOUSEBUTTONUP);
    RunFrames(2);
    EXPECT_EQ(_sensor->Take(), "down up click ");

    PushMouse(SDL_MOUSEBUTTONDOWN);
    RunFrames();
    PushFocusLost();
    // Losing focus has already ended the mouse touch, so this release must not turn it into a
    // click.
    PushMouse(SDL_MOUSEBUTTONUP);
    RunFrames(3);
    EXPECT_EQ(_sensor->Take(), "down up ");
    EXPECT_TRUE(input.Touches().empty()) << "the finger was cancelled too";
}

}  // namespace
}  // namespace Testing
