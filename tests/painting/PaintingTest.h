/*
 * Sets up a small painting scene, gives tests a finger to paint with and reads back the result.
 * Open comes first, since it fills the members that the rest work on. Use then picks a brush and
 * the input that goes with it, and Press, Move and Lift queue input and run a frame to have it
 * handled. Places count from the centre of the canvas, with y upwards.
 */
#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "painting/Drawing/PaintingInputFillController.h"
#include "painting/Tools/BrushReader.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Kelvara::Games::Painting;
using namespace Tools;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.02f) {
    const glm::vec4 apart = glm::abs(glm::vec4(actual.r, actual.g, actual.b, actual.a) -
                                     glm::vec4(expected.r, expected.g, expected.b, expected.a));
    if (std::max({apart.r, apart.g, apart.b, apart.a}) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("it is ({}, {}, {}, {})", actual.r, actual.g, actual.b,
                                                        actual.a);
}

/// A painting root with one canvas of 400 by 300, seen a pixel to a unit. The canvas's left and right halves are two
/// regions.
class PaintingTest : public EngineTest {
protected:
    static constexpr Vec2i CanvasSize{400, 300};

    // The base has already started an application by now, so this size takes effect with the
    // Restart in Open.
    PaintingTest() { _options.size = {640, 480}; }

    static PaintingPageCanvas TwoRegions() {
        Bitmap regions(CanvasSize, Color::Black());
        for (int y = 0; y < CanvasSize.y; ++y) {
            for (int x = 0; x < CanvasSize.x / 2; ++x) regions.SetPixel(x, y, Color::FromBytes(6, 0, 0));
        }
        PaintingPageCanvas page{._saveAndLoad = true,
                                ._isTransparrent = false,
                                ._outlineSprite = Sprite::FromTexture(std::make_shared<Texture>(Bitmap(CanvasSize)), 1),
                                ._regionTexture = std::make_shared<Texture>(regions)};
        // Blending texels at the border would give colours between 6 and 0, which belong to
        // neither region.
        page._regionTexture->_filter = Texture::Filter::Point;
        return page;
    }

    /// Starts the app afresh on the same data folder. `change` may alter the page first.
    void Open(const std::function<void(PaintingPageCanvas&)>& change = {}) {
        Restart();
        RegisterPaintingAssets(_app->Assets());
        Object& root = _scene->Root().CreateInactive("Painting");
        // The camera comes last, which is the order in which previews could get lost.
        Object& camera = _scene->Root().CreateInactive("Camera");
        // Half of the screen's height of 480, which makes a unit one pixel.
        camera.Add<Camera>()._orthographicSize = 240;
        _logic = root.Add<PaintingLogic>();
        _logic->_screenCamera = camera.Add<PaintingScreenCameraController>();
        _logic->_createSnapshotAfterRender = true;
        _draw = root.Add<PaintingInputController>();
        _fill = root.Create("Fill").Add<PaintingInputFillController>();
        // Both objects are still inactive here, so these references are in place before either
        // becomes active.
        _draw->_paintingLogic = _fill->_paintingLogic = _logic;
        _fill->SetEnabled(false);
        root.SetActive(true);
        camera.SetActive(true);

        PaintingPageCanvas page = TwoRegions();
        if (change) change(page);
        _canvas = _scene->Create("Canvas").Add<PaintingCanvasController>();
        _canvas->Init(_logic, page, "page", 0);
        _logic->_canvases = {_canvas};
        _logic->_inputRecievers = {_canvas};
        RunFrames();
    }

    // Sets only the brush and the colour; texture and paintRegions keep what the test last gave
    // them. One of the two inputs is on afterwards and the other off, even in the middle of a
    // stroke. The result is the live config, which the test may change further.
    PaintingLineConfig& Use(const std::string& brush, Color color = Red) {
        _logic->_lineConfig->brush = _app->Assets().LoadNow<PaintingBrush>("brushes/" + brush);
        _logic->_lineConfig->pointColor->SetColor(color);
        _draw->SetEnabled(brush != "Fill");
        _fill->SetEnabled(brush == "Fill");
        return *_logic->_lineConfig;
    }

    // Each takes one frame. Places are in the world.
    void Press(Vec2 at) {
        _app->GetInput().QueuePress(0, Camera::Main()->WorldToScreen(at));
        RunFrames();
    }
    void Move(Vec2 to) {
        _app->GetInput().QueueMove(0, Camera::Main()->WorldToScreen(to));
        RunFrames();
    }
    void Lift() {
        _app->GetInput().QueueRelease(0);
        RunFrames();
    }

    // Takes two frames more than `frames`, and the last move lands on `to`. With 6 frames from
    // -100 to 150, a move covers about 42 units.
    void Stroke(Vec2 from, Vec2 to, int frames = 6) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) Move(glm::mix(from, to, float(frame) / float(frames)));
        Lift();
    }
    // With no frames the loop is skipped, so there is no move and no division by zero.
    void Tap(Vec2 at) { Stroke(at, at, 0); }

    Bitmap Picture() const { return _canvas->renderTexture()->ReadPixels(); }
    static Color At(const Bitmap& picture, Vec2i place) {
        // Rows count from the top, so y is turned round: on the canvas {0, 0} is pixel (200, 149)
        // and {-100, 50} is (100, 99). The size comes from the picture, so screenshots work too.
        return picture.Pixel(picture.Size().x / 2 + place.x, picture.Size().y / 2 - 1 - place.y);
    }
    Color At(Vec2i place) const { return At(Picture(), place); }

    /// How many pixels from column `from` up to `to`, counted from the centre, are not exactly `color`.
    int CountOtherThan(Color color, int from = -CanvasSize.x / 2, int to = CanvasSize.x / 2) const {
        const Bitmap picture = Picture();
        int count = 0;
        for (int y = 0; y < CanvasSize.y; ++y) {
            // Column `to` itself is left out: -3 to 0 covers pixel columns 197 to 199.
            for (int x = from; x < to; ++x) count += picture.Pixel(x + CanvasSize.x / 2, y) != color;
        }
        return count;
    }

    Ref<PaintingLogic> _logic;
    Ref<PaintingCanvasController> _canvas;
    Ref<PaintingInputController> _draw;
    Ref<PaintingInputFillController> _fill;
};

}  // namespace Testing
