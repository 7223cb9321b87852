/*
 * Records draws into a CommandBuffer, executes them on a small render texture and reads its pixels
 * back. The fixture's view makes one unit one pixel, with y upwards, whereas rows of a bitmap
 * count from the top: a dab at (0, 0) shows in row 7. Dab only records, and paint appears once
 * Graphics executes the buffer. The last test checks Bitmap alone, without a buffer.
 */
#include "engine/platform/Application.h"
#include "tests/support/PixelTest.h"

namespace Testing {
namespace {

class CommandBufferTest : public PixelTest {
protected:
    CommandBufferTest() {
        _buffer.SetRenderTarget(_paper);
        _buffer.SetView({{0, 0}, {8, 8}});
    }

    /// Covers the two units each way from `corner`.
    void Dab(Vec2 corner, Color color, const std::shared_ptr<Material>& material) {
        Mesh mesh;
        // Two triangles that make a unit square and run opposite ways round, so both show only if
        // neither direction is culled. The transform below doubles the square's size.
        for (const Vec2 point : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1)}) {
            mesh.vertices.push_back({.position = point, .uv = point, .color = color});
        }
        _buffer.DrawMesh(mesh, MakeTransform(corner, 0, {2, 2}), material);
    }

    std::shared_ptr<RenderTexture> _paper = std::make_shared<RenderTexture>(Vec2i(8, 8));
    std::shared_ptr<Material> _paint = std::make_shared<Material>();
    CommandBuffer _buffer{"Test"};
};

TEST_F(CommandBufferTest, JoinsDrawsAndKeepsTheirOrder) {
    const auto eraser = std::make_shared<Material>("sprite", Material::Blend::Erase);
    Dab({0, 0}, Red, _paint);
    _buffer.SetRenderTarget(_paper);
    Dab({6, 6}, White, _paint);
    Dab({1, 0}, White, eraser);
    Dab({2, 0}, Blue, _paint);
    // Red and white join, since setting the same target again starts nothing new; the eraser and
    // the blue make the other two. Blue shares the first batch's material but overlaps the eraser,
    // and drawn before it would be rubbed out at x = 2.
    EXPECT_EQ(_buffer.Batches().size(), 3u);

    _app->GetGraphics().Execute(_buffer);
    const Bitmap painted = _paper->ReadPixels();
    EXPECT_TRUE(Matches(painted.Pixel(0, 7), Red));
    EXPECT_TRUE(Matches(painted.Pixel(1, 7), Color::Clear()));
    EXPECT_TRUE(Matches(painted.Pixel(2, 7), Blue));
    EXPECT_TRUE(Matches(painted.Pixel(7, 0), White));
}

TEST_F(CommandBufferTest, ReadsPropertiesWhenItRunsAndLendsThemToNoOtherMaterial) {
    Bitmap stripes({2, 1}, Red);
    stripes.SetPixel(1, 0, Green);
    Dab({0, 0}, White, _paint);
    Dab({4, 0}, White, std::make_shared<Material>());
    // Set after both dabs were recorded, yet the first must show it. The zero scale leaves a
    // single point of the texture, (0.75, 0.5), which lies in the green right half.
    _paint->Slot("_MainTex") = {std::make_shared<Texture>(stripes), {0, 0}, {0.75f, 0.5f}};

    _app->GetGraphics().Execute(_buffer);
    EXPECT_TRUE(Matches(_paper->ReadPixels().Pixel(0, 7), Green));
    EXPECT_TRUE(Matches(_paper->ReadPixels().Pixel(4, 7), White));
}

TEST_F(CommandBufferTest, ACamerasBufferPaintsOnceAFrameWhetherOrNotTheScreenIsDrawn) {
    _camera->_afterEverything.push_back(_buffer);
    // Half-transparent paint shows a repetition: a second coat would raise the alpha from 0.5 to
    // 0.75.
    _app->GetGraphics()._beginCameraRendering.Bind(*this, [this] { Dab({0, 0}, Red.WithAlpha(0.5f), _paint); });
    RunFrames();
    Shoot();
    EXPECT_TRUE(Matches(_paper->ReadPixels().Pixel(0, 7), Red.WithAlpha(0.5f)));
}

TEST_F(CommandBufferTest, TranslucentPaintSurvivesSavingAndLoadingUnchanged) {
    const Color glaze{1, 0.5f, 0.25f, 0.4f};
    Dab({0, 0}, glaze, _paint);
    _app->GetGraphics().Execute(_buffer);
    const std::string saved = _paper->ReadPixels().EncodePng();
    const auto loaded = Bitmap::Decode(saved);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Matches(loaded->Pixel(0, 7), glaze));

    RenderTexture copy({8, 8});
    // Blue would show through wherever the copy blended with what was there instead of replacing
    // it. The files must then agree byte for byte, so a round trip may not shift a translucent
    // colour even by rounding.
    copy.Clear(Blue);
    copy.CopyFrom(Texture(*loaded));
    EXPECT_EQ(copy.ReadPixels().EncodePng(), saved);
    copy.Clear(glaze);
    EXPECT_TRUE(Matches(copy.ReadPixels().Pixel(5, 5), glaze));
}

TEST_F(CommandBufferTest, APictureThatStartsAsOneColourShowsItWithoutDisturbingTheDrawInProgress) {
    // Cleared in the driver, or filled before it goes up, whichever its colour allows.
    for (const Color start : {Color::Clear(), White, Black, Color{1, 0.5f, 0.25f, 0.4f}}) {
        SCOPED_TRACE(fmt::format("({}, {}, {}, {})", start.r, start.g, start.b, start.a));
        _paper = std::make_shared<RenderTexture>(Vec2i(8, 8));
        auto picture = std::make_shared<RenderTexture>(Vec2i(4, 4));
        picture->Clear(start);
        const auto showing = std::make_shared<Material>();
        showing->Slot("_MainTex") = {picture, {0, 0}, {1, 1}};
        // The buffer outlives each round, so the old draws are dropped, and the target, a new
        // paper each time, and the view are set again.
        _buffer.Clear();
        _buffer.SetRenderTarget(_paper);
        _buffer.SetView({{0, 0}, {8, 8}});
        Dab({0, 0}, Red, _paint);
        // The picture is first used between two ordinary dabs. Giving it its colour must leave the
        // target and the view as they were, or the blue dab would go astray.
        Dab({4, 0}, White, showing);
        Dab({0, 4}, Blue, _paint);

        _app->GetGraphics().Execute(_buffer);
        const Bitmap painted = _paper->ReadPixels();
        EXPECT_TRUE(Matches(painted.Pixel(0, 7), Red));
        EXPECT_TRUE(Matches(painted.Pixel(4, 7), start));
        EXPECT_TRUE(Matches(painted.Pixel(0, 3), Blue));
        EXPECT_TRUE(Matches(picture->ReadPixels().Pixel(3, 3), start));
    }
}

TEST(BitmapTest, ShrinksWithoutDarkFringesAndRefusesDamagedFiles) {
    Bitmap picture({2, 2});
    picture.SetPixel(0, 0, Red);
    // One red pixel and three clear ones average to an alpha of 1/4, while the colour stays full
    // red because clear pixels have no say in it. A plain average would darken the red to 0.25.
    EXPECT_TRUE(Matches(picture.Resized({1, 1}).Pixel(0, 0), Red.WithAlpha(0.25f)));

    const auto photograph = Bitmap::Decode(Bitmap({16, 16}, Red.WithAlpha(0.5f)).EncodeJpg(95));
    ASSERT_TRUE(photograph);
    // JPEG has no alpha, so half-transparent red is laid on white: 0.5 * 1 + 0.5 * 0 gives 0.5 for
    // green and blue.
    EXPECT_TRUE(Matches(photograph->Pixel(8, 8), {1, 0.5f, 0.5f}));

    // In a PNG the signature and header take 33 bytes, so 40 leave the size readable but not the
    // pixels.
    EXPECT_FALSE(Bitmap::Decode(picture.EncodePng().substr(0, 40)));
    EXPECT_FALSE(Bitmap::Decode(""));
}

}  // namespace
}  // namespace Testing
