#include "app/core/Data/ActivityData.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "tests/journeys/HubJourney.h"

namespace Testing {
namespace {

/// Plays with every frame drawn, as on a screen, and each frame drawn whole as well to compare with.
class DrawingJourney : public HubJourney {
protected:
    void SetUp() override {
        _options.size = {480, 270};
        Launch();
        App().SetDrawing(true);
        Graphics().GetDevice();
        Graphics()._comparesWithWhole = true;
        _driver->AwaitScene("Title");
    }

    void TearDown() override { EXPECT_EQ(Graphics().FramesUnlikeWhole(), 0u); }

    static Engine::Graphics& Graphics() { return App().GetGraphics(); }

    /// Draws a frame of `scene` after a wait, and checks that it is the frame that a whole drawing gives.
    void ExpectFramesMatch(const std::string& where) {
        _driver->Wait(0.5f);
        EXPECT_EQ(Graphics().FramesUnlikeWhole(), 0u) << where;
    }
};

TEST_F(DrawingJourney, DrawingOnlyWhatChangedShowsWhatDrawingEverythingWould) {
    ExpectFramesMatch("title");
    _driver->AwaitObject("Button-Parents");
    _driver->Tap("Button-Parents");
    ExpectFramesMatch("gate");
    _driver->AwaitObject("Button-Close");
    _driver->Tap("Button-Close");

    PressPlay();
    AwaitControl();
    ExpectFramesMatch("hub");
    _driver->Drag({"0.5,0.85", "0.9,0.85", "0.1,0.85"});
    ExpectFramesMatch("walking on the hub");

    App().GetWindow().SetSize({400, 300});
    ExpectFramesMatch("resized to 4:3");
    App().GetWindow().SetSize({600, 270});
    ExpectFramesMatch("resized to 20:9");

    ReturnFrom(ContentType::GameOrderOfHue, true);
    _driver->AwaitState("State-Start");
    for (int tap = 0; tap < 5; ++tap) {
        _driver->Wait(0.5f);
        _driver->Tap("Present");
    }
    _driver->AwaitState("State-Complete");
    ExpectFramesMatch("reward popover");
    AwaitControl();

    _driver->Visit("Place-VideoSong");
    _driver->AwaitLog("[PathwayVideoPlayer] Play");
    _driver->Wait(2);
    ExpectFramesMatch("video");
    _driver->AwaitObject("Button-Close");
    _driver->Tap("Button-Close");
    AwaitControl();

    _driver->Open("colouring-red");
    _driver->AwaitScene("Game-CreativeColouring");
    _driver->AwaitState("State-Draw");
    _driver->Drag({"0.3,0.3", "0.7,0.4", "0.3,0.6"});
    _driver->Down(0, "0.4,0.5");
    _driver->Move(0, "0.6,0.5");
    ExpectFramesMatch("painting");
    _driver->Up(0);
    _driver->AwaitObject("Button-Back");
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Pathway-Red");
    ExpectFramesMatch("back on the hub");
}

class ShotJourney : public Journey {
protected:
    static Engine::Graphics& Graphics() { return App().GetGraphics(); }
};

TEST_F(ShotJourney, AShotInTheMiddleOfAStrokeShowsTheLineUpToTheFinger) {
    Start();
    // As the driver program does.
    Graphics()._recordsUndrawnFrames = true;
    _driver->Open("colouring-red");
    _driver->AwaitScene("Game-CreativeColouring");
    _driver->AwaitState("State-Draw");
    _driver->Wait(1);
    const auto shoot = [&] {
        const auto file = _dataFolder.Path() / "shot.png";
        _driver->Shot(file);
        return Bitmap::Load(file).value();
    };
    const Bitmap before = shoot();

    // Across the sky, between the tree and the sun.
    _driver->Down(0, "0.45,0.25");
    for (const char* place : {"0.5,0.25", "0.55,0.25", "0.6,0.25", "0.65,0.25"}) _driver->Move(0, place);
    const Bitmap during = shoot();
    _driver->Up(0);

    // Just behind the finger, where the line has not yet been painted into the page.
    const Vec2i end(int(0.63f * float(before.Size().x)), int(0.25f * float(before.Size().y)));
    EXPECT_NE(during.Pixel(end.x, end.y), before.Pixel(end.x, end.y));
}

}  // namespace
}  // namespace Testing
