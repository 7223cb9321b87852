/*
 * Drives buttons, a scroll view and a few small components frame by frame, and checks their scale,
 * colour, position and clicks. The fixture turns touches into queued input and runs a frame after
 * each, so a test sees the result as soon as the helper returns. Touches are placed relative to
 * the middle of the screen, and the buttons the fixture adds share one click counter.
 */
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/UI/UIExtensions.h"
#include "app/core/Utils/AutoRotate.h"
#include "app/core/Utils/BindToBones.h"
#include "tests/journeys/SoundLog.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace TL;

class UITest : public EngineTest {
protected:
    void Press() { Touch(&Input::QueuePress, {0, 0}); }
    // The offset counts from the middle of the screen, not from the last position of the finger.
    void MoveBy(Vec2 canvasPixels) { Touch(&Input::QueueMove, canvasPixels); }
    void Release() {
        App().GetInput().QueueRelease(0);
        RunFrames();
    }
    void Tap() {
        Press();
        Release();
    }

    GeneralUIButton& AddButton(Object& parent, const ButtonOptions& options) {
        auto& button = AddRoundButton(parent, "Button", options);
        button._eventPressed.Bind(*this, [this] { ++_clicks; });
        return button;
    }

    Object& _ui = AddScreenCanvas(*_scene);
    int _clicks = 0;

private:
    /// From the middle of the screen.
    void Touch(void (Input::*queue)(int, Vec2), Vec2 canvasPixels) {
        // The canvas is taken as 1080 pixels high, so on a screen 540 high an offset of 60 becomes
        // 30 screen pixels.
        const Vec2 screen = App().ScreenSize();
        (App().GetInput().*queue)(0, screen / 2.f + canvasPixels * screen.y / 1080.f);
        RunFrames();
    }
};

TEST_F(UITest, AButtonTakesTapsOnlyWhileItIsShownAndEnabled) {
    SoundLog sounds;
    auto& button = AddButton(_ui, {.delay = 0.5f});
    const Object& face = *button._innerTransform;
    // Still inside the delay of 0.5 seconds, so the face has no size and the tap must not count.
    RunSeconds(0.3f);
    Tap();
    EXPECT_EQ(face._scale.x, 0);
    EXPECT_EQ(_clicks, 0);

    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(face._scale.x, 1);
    Press();
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(face._scale.x, 0.95f);
    Release();
    EXPECT_EQ(_clicks, 1);

    button.Disable();
    Tap();
    EXPECT_EQ(_clicks, 1);
    // One show and one press: the taps refused before the button appeared and after it was
    // disabled make no sound.
    EXPECT_EQ(sounds._requests, (std::vector<std::string>{"sfx/show", "sfx/press"}));
}

TEST_F(UITest, AButtonHiddenUnderAFingerStaysHidden) {
    auto& button = AddButton(_ui, {.start = ButtonStart::Shown});
    Press();
    // Falls between press and release, so the release must neither click nor bring the face back
    // to full size.
    button.Hide();
    Release();
    RunSeconds(0.5f);
    EXPECT_EQ(button._innerTransform->_scale.x, 0);
    EXPECT_EQ(_clicks, 0);
}

TEST_F(UITest, AButtonSwitchedOffWhileItPopsInComesBackWhole) {
    auto& button = AddButton(_ui, {});
    // Three frames leave the button partway through its growth, and switching it off there must
    // not freeze it at that size.
    RunFrames(3);
    button.GetObject().SetActive(false);
    button.GetObject().SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(button._innerTransform->_scale.x, 1);
}

TEST_F(UITest, AShownButtonFadesToTheLastColourItWasGiven) {
    auto& button = AddButton(_ui, {.colour = Palette::Red, .start = ButtonStart::Shown});
    // Held by reference, so the checks below read the colour as it is at that moment.
    const Color& shown = button._colorTransforms.front()->Get<Image>()->_color;
    button.SetColor(Palette::Blue);
    // Partway through the fade, the blue channel lies strictly between its old and new values.
    RunSeconds(0.2f);
    EXPECT_GT(shown.b, Palette::Red.b);
    EXPECT_LT(shown.b, Palette::Blue.b);

    button.Hide();
    // A colour given while the button hides must still be the one it ends with.
    button.SetColor(Palette::Green);
    RunSeconds(0.5f);
    EXPECT_EQ(shown, Palette::Green);
}

TEST_F(UITest, AScrollViewCentresItsItemsFollowsADragAndSpringsBackFromItsEnd) {
    auto& row = AddScrollView(_ui, "Row", Axis::Horizontal, 20);
    row.GetObject()._layout = Layout::At(Anchor::Centre, {900, 200});
    std::vector<Ref<Object>> items;
    for (int i = 0; i < 12; ++i) items.push_back(AddButton(*row._content, {.start = ButtonStart::Shown}).GetObject());
    RunFrames();

    // The first and last items cannot reach the middle, so their positions stop at the ends, 0 and
    // 1.
    EXPECT_EQ(UIExtensions::GetNormalizedCenterPosition(row, *items.front(), Axis::Horizontal), 0);
    EXPECT_EQ(UIExtensions::GetNormalizedCenterPosition(row, *items.back(), Axis::Horizontal), 1);
    // Brings the fifth item to the middle of the screen, which is where the tap below lands.
    UIExtensions::ScrollToCenter(row, *items[4], Axis::Horizontal);
    EXPECT_NEAR(items[4]->WorldPosition().x, 0, 0.01f);
    Tap();
    EXPECT_EQ(_clicks, 1);

    Press();
    // Ten moves carry the finger from 60 to 600 pixels right of the middle, past the start of the
    // row, so the position goes below 0.
    for (int step = 1; step <= 10; ++step) MoveBy({step * 60, 0});
    EXPECT_LT(row.NormalizedPosition(Axis::Horizontal), 0);
    Release();
    RunSeconds(1.5f);
    EXPECT_NEAR(row.NormalizedPosition(Axis::Horizontal), 0, 0.001f);
    EXPECT_EQ(_clicks, 1) << "a drag that begins on a button is no click";
}

TEST_F(UITest, ASpinnerTurnsClockwise) {
    Object& spinner = _scene->Create("Spinner");
    spinner.Add<World::AutoRotate>()._rotationSpeed = 90;
    RunSeconds(1);
    // Positive angles turn anticlockwise, so a speed of 90 degrees a second gives about -90 after
    // one second.
    EXPECT_NEAR(spinner._rotation, -90, 2);
}

TEST_F(UITest, ASpriteAndAMaskTakeAnotherSpritesSkeleton) {
    auto& body = _scene->Create("Body").Add<SpriteRenderer>();
    body._sprite = std::make_shared<Sprite>();
    body._sprite->_skin = {{"Arm"}, {MakeTransform({1, 2})}, {}};

    // Created inactive so that the renderer, the sprite and the mask are all in place before the
    // binders start at SetActive.
    Object& sleeve = _scene->Root().CreateInactive("Sleeve");
    const auto& renderer = sleeve.Add<SpriteRenderer>();
    // Keeps the mask's own sprite, so the checks below show that the skeleton is written into that
    // sprite and not into a replacement.
    const SpritePtr mask = sleeve.Add<SpriteMask>()._sprite = std::make_shared<Sprite>();
    auto& binder = sleeve.Add<World::BindSpriteToBones>();
    binder._targetRenderer = body;
    binder._targetSprite = std::make_shared<Sprite>();
    sleeve.Add<World::BindMaskToBones>();
    sleeve.SetActive(true);

    ASSERT_EQ(renderer._sprite, binder._targetSprite);
    EXPECT_EQ(mask->_skin.bones, body._sprite->_skin.bones);
    EXPECT_EQ(mask->_skin.bindPoses, body._sprite->_skin.bindPoses);
}

}  // namespace
}  // namespace Testing
