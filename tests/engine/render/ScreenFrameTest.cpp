#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Device.h"
#include "tests/support/PixelTest.h"

namespace Testing {
namespace {

/// Draws every frame, as on a screen, and each frame whole as well to compare with.
class ScreenFrameTest : public PixelTest {
protected:
    ScreenFrameTest() {
        _app->SetDrawing(true);
        _app->GetGraphics()._comparesWithWhole = true;
    }
    ~ScreenFrameTest() override { EXPECT_EQ(_app->GetGraphics().FramesUnlikeWhole(), 0u); }

    /// What the next frame draws again, in boxes of pixels.
    std::vector<PixelBox> NextChanges() {
        _app->RunFrame();
        return _app->GetGraphics().GetDevice()._frame.LastChanges();
    }

    /// What the window holds, or with `fromScreen` the kept picture of the screen.
    Texels Read(bool fromScreen) {
        Graphics::Device& device = _app->GetGraphics().GetDevice();
        device.SetTarget(nullptr, {});
        if (!fromScreen) glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        Texels texels;
        device.ReadTarget(texels);
        return texels;
    }

    /// How many colour bytes differ, leaving out alpha, which the window may not keep.
    static int Unlike(const Texels& a, const Texels& b) {
        if (a.bytes.size() != b.bytes.size()) return -1;
        int unlike = 0;
        for (std::size_t i = 0; i < a.bytes.size(); ++i) unlike += i % 4 != 3 && a.bytes[i] != b.bytes[i];
        return unlike;
    }

    void AddSquares() {
        // Squares of different colours and sizes, so that a picture turned over or moved by a pixel would differ.
        for (int i = 0; i < 5; ++i) {
            auto& square =
                AddSquare(_scene->Root(), Color(0.2f * float(i), 1 - 0.15f * float(i), 0.5f), i, float(i + 1));
            square.GetObject()._position = {3.3f * float(i) - 7, 0.7f * float(i) - 2, 0};
        }
    }

    static std::int64_t AreaOf(const std::vector<PixelBox>& boxes) {
        std::int64_t area = 0;
        for (const PixelBox& box : boxes) area += box.Area();
        return area;
    }
};

using StartTest = EngineTest;

TEST_F(StartTest, TheWindowOpensForTheFirstFrameThatHasSomethingToDraw) {
    _app->SetDrawing(true);
    RunFrames(3);
    EXPECT_FALSE(_app->GetWindow().IsOpen());
    _scene->Create("Camera").Add<Camera>();
    RunFrames(1);
    EXPECT_TRUE(_app->GetWindow().IsOpen());
}

TEST_F(ScreenFrameTest, DrawsNothingWhereNothingChangedAndOnlyAroundWhatDid) {
    AddSquare(_scene->Root(), Red).GetObject()._position = {-6, 2, 0};
    auto& mover = AddSquare(_scene->Root(), White, 1, 1);
    RunFrames(2);
    EXPECT_TRUE(NextChanges().empty()) << "nothing moved";

    mover.GetObject()._position = {1, 0, 0};
    const std::vector<PixelBox> moved = NextChanges();
    ASSERT_FALSE(moved.empty());
    // One unit is 20 pixels here: the old and new places of a unit square, and a margin.
    EXPECT_LT(AreaOf(moved), 3 * 24 * 24);
    EXPECT_TRUE(NextChanges().empty());
    EXPECT_TRUE(Matches(Shown({1, 0}), White));

    // A picture that changes is drawn again where it shows, though nothing moved.
    Bitmap blue({1, 1}, Blue);
    mover._sprite->_texture->SetPixels(blue);
    EXPECT_FALSE(NextChanges().empty());
    Shoot();
    EXPECT_TRUE(Matches(At({1, 0}), Blue));
    EXPECT_TRUE(Matches(At({-6, 2}), Red));
}

TEST_F(ScreenFrameTest, TheWindowIsGivenTheScreenPixelForPixel) {
    AddSquares();
    RunFrames(2);
    EXPECT_EQ(Unlike(Read(false), Read(true)), 0);
}

TEST_F(ScreenFrameTest, WhatChangesAllOverGoesStraightIntoTheWindowAndTheScreenCatchesUpOnceItStops) {
    AddSquares();
    // Larger than the screen, and behind the rest.
    auto& backdrop = AddSquare(_scene->Root(), Blue, -1, 30);
    Graphics& graphics = _app->GetGraphics();
    for (const auto& [what, change] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"a pan", [&] { _camera->GetObject()._position.x += 0.37f; }},
             {"a change all over", [&] { backdrop._color.g += 0.1f; }}}) {
        RunFrames(2);
        for (int frame = 0; frame < 3; ++frame) {
            change();
            RunFrames(1);
        }
        EXPECT_TRUE(graphics.GetDevice()._frame.IsAllChanging()) << what;
        const Texels changed = Read(false);
        RunFrames(1);
        const Texels window = Read(false);
        EXPECT_EQ(Unlike(window, changed), 0) << what << ": its last frame shows what a still one does";
        EXPECT_EQ(Unlike(window, Read(true)), 0) << what << ": the screen's kept picture has caught up";
    }
}

TEST_F(ScreenFrameTest, APanDrawsEverythingAndRestingWaitsForWhatATouchStarted) {
    auto& square = AddSquare(_scene->Root(), Red);
    RunFrames(2);
    _camera->GetObject()._position = {0.5f, 0, 0};
    const std::vector<PixelBox> whole{{{0, 0}, {384, 216}}};
    EXPECT_EQ(NextChanges(), whole);
    EXPECT_FALSE(_app->IsResting()) << "a pan keeps the display's pace";

    _app->GetInput().QueuePress(0, {10, 10});
    RunFrames(1);
    _app->GetInput().QueueRelease(0);
    RunFrames(60);
    EXPECT_FALSE(_app->IsResting()) << "just touched";
    RunFrames(120);
    EXPECT_TRUE(_app->IsResting());

    TweenMoveX(square.GetObject(), 2, 1);
    RunFrames(1);
    EXPECT_FALSE(_app->IsResting()) << "a tween that ends by itself";
    RunFrames(70);
    EXPECT_TRUE(_app->IsResting());

    TweenMoveX(square.GetObject(), 0, 1).SetAmbient();
    RunFrames(1);
    EXPECT_TRUE(_app->IsResting()) << "scenery that moves by itself while it waits";
}

}  // namespace
}  // namespace Testing
