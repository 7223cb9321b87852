/*
 * Paints on the canvas of two regions as a finger would, and checks the pixels that result. The
 * tests start from Open, choose a brush with Use, and compare whole columns or single places with
 * the expected colour. Paint stays from one step to the next unless the texture is cleared, so the
 * places are chosen to keep the steps of a test apart.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/painting/PaintingTest.h"

namespace Testing {
namespace {

using Strokes = PaintingTest;

const char* const PaintingBrushes[] = {"PaintBrush",   "FeltPenBrush", "CrayonBrush", "SprayBrush",
                                       "GlitterBrush", "RainbowBrush", "PatternBrush"};

TEST_F(Strokes, EveryBrushMakesADotForATapAndStaysInsideItsRegion) {
    Open();
    for (const char* brush : PaintingBrushes) {
        SCOPED_TRACE(brush);
        _canvas->renderTexture()->Clear(Color::White());
        PaintingLineConfig& line = Use(brush);
        line.texture = LoadSprite("patterns/stars")->_texture;
        line.paintRegions = true;

        Tap({-100, 0});
        EXPECT_GT(CountOtherThan(Color::White(), -115, -85), 200);
        EXPECT_EQ(CountOtherThan(Color::White(), -30, 200), 0);

        Stroke({-100, 50}, {150, 50});
        // The stroke crosses the border at 0: there must be paint in the three columns before it
        // and none beyond.
        EXPECT_GT(CountOtherThan(Color::White(), -3, 0), 30);
        EXPECT_EQ(CountOtherThan(Color::White(), 0, 200), 0);

        line.paintRegions = false;
        Stroke({-100, -50}, {150, -50});
        // Without regions the line passes the border. The earlier strokes left nothing right of 0,
        // so this paint can only be its own.
        EXPECT_GT(CountOtherThan(Color::White(), 100, 103), 30);
    }
    EXPECT_EQ(_app->Shared<PaintingPointPool>().NodesInUse(), 0u);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(Strokes, AStrokeLooksTheSameAtAnySpeed) {
    Open();
    for (const char* interpolator : {"Linear", "Spline"}) {
        // Dots 10 wide and 25 apart.
        const std::string json = fmt::format(R"({{"BaseSize": [10, 10], "StartFilter": "a", "Filters": {{
            "a": {{"Node": "ChangePoint/SetLastPointReadyToApply", "NextFilter": "b"}},
            "b": {{"Node": "Interpolators/{}Interpolator", "Spacing": 25, "NextFilter": "c"}},
            "c": {{"Node": "PropertyBinders/BindColorToLineConfig", "NextFilter": "d"}},
            "d": {{"Node": "Material/SetMaterial", "DefaultMaterial": {{"Shader": "paint-plain"}}, "NextFilter": "e"}},
            "e": {{"Node": "Renderer/Render-CommandBuffer"}}}}}})",
                                             interpolator);
        Use("FeltPenBrush").brush = BrushReader::Read(JsonNode::FromText(json, "dots"), "dots");
        // A move covers 310, about 44, 5 or 1.55 units, from many times the spacing down to a
        // small part of it.
        for (const int frames : {1, 7, 62, 200}) {
            _canvas->renderTexture()->Clear(Color::White());
            Stroke({-150, 0}, {160, 0}, frames);
            const Bitmap picture = Picture();
            // The line is 310 long, so dots fall at -150, -125 and so on up to 150. A dot reaches
            // 5 to either side: x - 3 and x + 2 lie on it, and x + 12 lies in the gap.
            for (int x = -150; x <= 150; x += 25) {
                ASSERT_TRUE(Near(At(picture, {x - 3, 0}), Red)) << interpolator << frames << " at " << x;
                ASSERT_TRUE(Near(At(picture, {x + 2, 0}), Red)) << interpolator << frames << " at " << x;
                ASSERT_EQ(At(picture, {x + 12, 0}), Color::White()) << interpolator << frames << " at " << x;
            }
        }
    }
}

TEST_F(Strokes, PaintIsOnScreenInTheFrameInWhichTheFingerMoved) {
    for (const char* brush : {"FeltPenBrush", "PatternBrush"}) {
        Open();
        Use(brush).texture = std::make_shared<Texture>(Bitmap({4, 4}, Red));
        Press({-150, 0});
        Move({-100, 0});

        // Previews last only until the end of their frame, so the screen is read during it.
        Bitmap screen;
        auto& rendering = _app->GetGraphics()._beginCameraRendering;
        rendering.Bind(*this, [&] { screen = _app->GetGraphics().Screenshot(); });
        Move({100, 0});
        // The callback writes to `screen` by reference, so it must be gone before the loop's body
        // ends.
        rendering.Unbind(*this);
        // Before this move the finger was no further right than -100, so paint at 98 comes from
        // this very frame.
        EXPECT_TRUE(Near(At(screen, {98, 0}), Red)) << brush;
    }
}

TEST_F(Strokes, TheEraserLeavesTheBackgroundOfEitherKindOfCanvas) {
    for (const bool transparent : {false, true}) {
        Open([&](PaintingPageCanvas& page) { page._isTransparrent = transparent; });
        const Color background = transparent ? Color::Clear() : Color::White();
        Use("FeltPenBrush");
        Stroke({-100, 0}, {100, 0});
        Tap({0, 100});
        Use("Eraser").paintRegions = true;
        Stroke({-100, 0}, {100, 0});
        // The strip around the centre is left out because the tap at {0, 100}, which the eraser
        // did not pass over, has its paint there.
        EXPECT_EQ(CountOtherThan(background, -200, -15) + CountOtherThan(background, 15, 200), 0);
        EXPECT_EQ(At({0, 0}), background);
        EXPECT_EQ(At({0, 100}), Red);
    }
}

TEST_F(Strokes, WithoutRegionsPaintKeepsToTheMask) {
    Open([](PaintingPageCanvas& page) {
        Bitmap mask(CanvasSize, Color::White());
        for (int y = 0; y < CanvasSize.y; ++y) {
            // Pixel column 300 is 100 from the centre, so the stroke below begins at 190, where
            // the mask is clear, and must still paint once it comes out.
            for (int x = 300; x < CanvasSize.x; ++x) mask.SetPixel(x, y, Color::Clear());
        }
        page._maskSprite = Sprite::FromTexture(std::make_shared<Texture>(mask), 1);
    });
    Use("FeltPenBrush");
    Stroke({190, 0}, {-100, 0});
    EXPECT_EQ(At({98, 0}), Red);
    EXPECT_EQ(CountOtherThan(Color::White(), 101, 200), 0);
}

TEST_F(Strokes, AFillSpreadsFromTheFingerAndEndsWithExactlyItsRegion) {
    Open();
    Use("Fill").paintRegions = true;
    Tap({-30, 100});
    RunFrames(2);
    // In four frames, counting the tap's two, paint has come 30 units but not to the far corner,
    // some 288 away.
    EXPECT_EQ(At({-30, 70}), Red);
    EXPECT_EQ(At({-190, -140}), Color::White());

    // The next fill takes the same processor and line id, and the colour has changed meanwhile.
    Use("Fill", Blue);
    Tap({100, 0});
    RunSeconds(1);
    EXPECT_EQ(CountOtherThan(Red, -200, 0), 0);
    EXPECT_EQ(CountOtherThan(Blue, 0, 200), 0);
    EXPECT_EQ(_app->Shared<PaintingPointPool>().NodesInUse(), 0u);
}

TEST_F(Strokes, FillsWithProcessorsOfTheirOwnRunSideBySide) {
    Open();
    _fill->_increaseLineID = _fill->_destroyProcessorAfterComplete = true;
    Use("Fill").paintRegions = true;
    Tap({-10, 140});
    Use("Fill", Blue);
    Tap({10, 140});
    EXPECT_EQ(_fill->_lineID, 2);
    EXPECT_EQ(_fill->GetObject().Children().size(), 2u);
    // The first fill has not reached its far corner when the second has begun, so both are under
    // way at once.
    EXPECT_EQ(At({-190, -140}), Color::White());

    RunSeconds(1);
    EXPECT_EQ(CountOtherThan(Red, -200, 0) + CountOtherThan(Blue, 0, 200), 0);
    EXPECT_TRUE(_fill->GetObject().Children().empty());
}

TEST_F(Strokes, InputThatIsSwitchedOffMidwayEndsItsLineSoThatThePageStillSaves) {
    Open();
    _canvas->_autoSave = true;
    int saves = 0;
    _canvas->Event_Saved.Bind(*this, [&] { ++saves; });

    Use("FeltPenBrush").paintRegions = true;
    Press({50, 0});
    Move({150, 0});
    // This disables the drawing input while the finger is still down, which must end the line and
    // lead to one save.
    Use("Fill");
    RunFrames(2);
    EXPECT_EQ(At({148, 0}), Red);
    EXPECT_EQ(At({148, 100}), Color::White()) << "the stroke keeps its own brush";
    EXPECT_EQ(saves, 1);
    Lift();

    Use("Fill", Blue);
    Tap({-100, 0});
    // The test of a spreading fill shows that two frames are too few to cover a region, so
    // switching off must complete the fill at once.
    _fill->GetObject().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(CountOtherThan(Blue, -200, 0), 0);
    EXPECT_EQ(saves, 2);
}

TEST_F(Strokes, APressOnTheUIOrOffTheCanvasPaintsNothing) {
    Open();
    Object& ui = _scene->Create("UI");
    ui.Add<Canvas>();
    AddCover(ui, "Button").GetObject()._layout = Layout::At(Anchor::Centre, {100, 100});
    int ends = 0;
    _draw->Event_End.Bind(*this, [&] { ++ends; });
    Use("FeltPenBrush").paintRegions = true;

    // The button covers -50 to 50 and the canvas ends at 200, so one press is on the button and
    // the other beside the canvas. Moving onto the canvas afterwards must not paint, though both
    // strokes still report an end.
    Stroke({0, 0}, {150, 0});
    Stroke({300, 0}, {100, 0});
    EXPECT_EQ(CountOtherThan(Color::White()), 0);
    EXPECT_EQ(ends, 2);
}

}  // namespace

}  // namespace Testing
