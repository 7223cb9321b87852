/*
 * Pushes SDL events into the queue of an offscreen window and checks what a button in the scene
 * hears of them. The ball with the button lies at the origin, in the middle of the camera's view,
 * and PushMouse aims at the middle of the window. Pushed events wait in the queue until RunFrames
 * lets the application take them.
 */
#include <SDL.h>

#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTree.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class Button final : public Component, public IPointerHandler {
public:
    // Hands over what was heard and forgets it, so that the next check sees only later events.
    std::string Take() { return std::exchange(_heard, ""); }

private:
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }

    std::string _heard;
};

/// Events as the window system sends them, to a window that nobody sees.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // Both settings must be in place before Restart, which starts the application anew with a
        // window. The camera and the ball are therefore created after it.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _options.headless = false;
        Restart();
        _scene->Create("Camera").Add<Camera>();
        Object& ball = _scene->Create("Ball");
        ball.Add<CircleCollider2D>()._radius = 1;
        _button = &ball.Add<Button>();
        RunFrames();
    }

    static void PushMouse(Uint32 type) {
        int width = 0, height = 0;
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

    Button* _button = nullptr;
};

TEST_F(WindowTest, TheMouseIsTheFirstTouchAndLosingFocusCancelsIt) {
    const Input& input = _app->GetInput();
    PushMouse(SDL_MOUSEBUTTONDOWN);
    RunFrames();
    // A second finger, away from the button, must not take over as the primary touch from the
    // mouse, which came first.
    _app->GetInput().QueuePress(3, {10, 10});
    RunFrames();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(glm::distance(input.PrimaryTouch()->position, _app->ScreenSize() / 2.f), 0);
    PushMouse(SDL_MOUSEBUTTONUP);
    RunFrames(2);
    EXPECT_EQ(_button->Take(), "down up click ");

    PushMouse(SDL_MOUSEBUTTONDOWN);
    RunFrames();
    // The loss of focus is queued before the release, so the press is cancelled first: the button
    // hears "up" without "click", and the release that follows adds nothing.
    PushFocusLost();
    PushMouse(SDL_MOUSEBUTTONUP);
    RunFrames(3);
    EXPECT_EQ(_button->Take(), "down up ");
    EXPECT_TRUE(input.Touches().empty()) << "the finger was cancelled too";
}

}  // namespace
}  // namespace Testing
