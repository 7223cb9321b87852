/*
 * Builds small scenes, draws them and compares single pixels, covering sorting, masks, batching
 * and the way textures reach the graphics card. Shown and Shoot take a picture of the scene, and
 * At reads further points of the one last taken. Where pixels cannot tell, a test collects a
 * DrawOrder from the camera and builds a Batcher from it, to count the batches or measure their
 * boxes. The texture tests finish the decoding job by hand, which leaves only the upload to be
 * watched from frame to frame. They switch drawing on first.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Application.h"
#include "engine/render/Batcher.h"
#include "engine/render/TextureStorage.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "tests/support/PixelTest.h"

namespace Testing {
namespace {

using RendererTest = PixelTest;

/// Opaque in its top right quarter alone.
SpritePtr QuarterSprite(float side) {
    Bitmap picture({32, 32});
    // Runs through 16 by 16 pixels, with x from 16 to 31 and y from 0 to 15; row 0 is the top. At
    // 32 / side pixels to the unit, the 32 pixels span `side` units.
    for (int i = 0; i < 16 * 16; ++i) picture.SetPixel(16 + i % 16, i / 16, White);
    return Sprite::FromTexture(std::make_shared<Texture>(picture), 32 / side);
}

/// Three units square: opaque in its middle third, and with the outer thirds as margins.
SpritePtr FramedSprite() {
    Bitmap picture({60, 60});
    for (int i = 0; i < 20 * 20; ++i) picture.SetPixel(20 + i % 20, 20 + i / 20, White);
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(picture), 20);
    // Margins are in units: 20 pixels at 20 to the unit are 1.
    sprite->_borderBottomLeft = sprite->_borderTopRight = {1, 1};
    return sprite;
}

TEST_F(RendererTest, SortsByOrderThenDepthThenHierarchy) {
    auto& first = AddSquare(_scene->Root(), Red);
    auto& second = AddSquare(_scene->Root(), Green);
    EXPECT_TRUE(Matches(Shown(), Green));
    // Each step overrules the one before: the later sibling lies on top, then the smaller z does,
    // then the higher order in spite of z. Finally the winner's layer is masked out and the other
    // shows again.
    first.GetObject()._position.z = -1;
    EXPECT_TRUE(Matches(Shown(), Red));
    second._sortingOrder = 1;
    EXPECT_TRUE(Matches(Shown(), Green));
    second.GetObject()._layer = 3;
    _camera->_cullingMask = ~(1u << 3);
    EXPECT_TRUE(Matches(Shown(), Red));
}

TEST_F(RendererTest, AGroupIsSortedWithinAndThenAsOne) {
    auto& group = _scene->Create("Group").Add<SortingGroup>();
    AddSquare(group.GetObject(), Red, 100);
    AddSquare(group.GetObject(), Blue, -100, 6);
    // Red has order 100 and green only 1, but red's order counts within its group alone. The group
    // as a whole has order 0 and lies beneath green until it is raised to 2.
    AddSquare(_scene->Root(), Green, 1, 8);
    EXPECT_TRUE(Matches(Shown(), Green));
    group._sortingOrder = 2;
    EXPECT_TRUE(Matches(Shown(), Red));
    EXPECT_TRUE(Matches(At({2.5f, 0}), Blue));
}

TEST_F(RendererTest, GroupAlphasMultiplyDownTheHierarchy) {
    Object& outer = _scene->Create("Outer");
    Object& inner = outer.Create("Inner");
    outer.Add<CanvasGroup>()._alpha = inner.Add<CanvasGroup>()._alpha = 0.5f;
    AddSquare(inner, White.WithAlpha(0.8f));
    // 0.5 * 0.5 * 0.8 is 0.2, shown on black.
    EXPECT_TRUE(Matches(Shown(), {0.2f, 0.2f, 0.2f}));
}

TEST_F(RendererTest, ASpriteIsUprightAndKeepsItsMarginsWhenStretched) {
    auto& renderer = AddSquare(_scene->Root(), White);
    renderer._sprite = QuarterSprite(4);
    EXPECT_TRUE(Matches(Shown({1, 1}), White));
    EXPECT_TRUE(Matches(At({1, -1}), Black));
    renderer._flipX = true;
    EXPECT_TRUE(Matches(Shown({-1, 1}), White));

    renderer._sprite = FramedSprite();
    // The margins stay 1 unit wide, so the opaque middle is 10 by 4 and ends at x = 5 and y = 2.
    // Stretched as a whole, it would be 4 by 2, and (4.5, 1.7) would be black.
    renderer._size = {12, 6};
    EXPECT_TRUE(Matches(Shown({4.5f, 1.7f}), White));
    EXPECT_TRUE(Matches(At({5.2f, 0}), Black));
}

TEST_F(RendererTest, ARoundSpriteShowsAsItsQuadDoesYetKeepsToOneBoxAsItTurns) {
    // A soft disc in the right half of the texture, the sprite's part of it, trimmed of its empty margin.
    Bitmap picture({128, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The edge fades over one pixel: 29 pixels from the centre the alpha is 1, at 29.5 it
            // is 0.5 and from 30 on it is 0.
            const float alpha = std::clamp(30.f - glm::length(Vec2(x, y) - 31.5f), 0.f, 1.f);
            picture.SetPixel(64 + x, y, Color(0.2f, 0.9f, 0.4f).WithAlpha(alpha));
        }
    }
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(picture), 64.f / 6);
    sprite->_bounds = Rect::Around({0, 0}, {6, 6});
    sprite->_quad = Rect::Around({0, 0}, {5.9f, 5.9f});
    sprite->_uv = {{0.5f, 0}, {1, 1}};
    auto& ring = _scene->Create("Ring").Add<SpriteRenderer>();
    ring._sprite = sprite;

    for (const float turn : {0.f, 45.f, 100.f}) {
        ring.GetObject()._rotation = turn;
        // The plain quad comes first and serves as the reference. The round shape may differ from
        // it by one colour level in any channel, which 1.5 / 255 allows for.
        ring._isRound = false;
        Shoot();
        const Bitmap asQuad = _shot;
        ring._isRound = true;
        Shoot();
        for (int y = 0; y < _shot.Size().y; ++y) {
            for (int x = 0; x < _shot.Size().x; ++x) {
                const Color a = asQuad.Pixel(x, y), b = _shot.Pixel(x, y);
                ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1.5f / 255)
                    << turn << " at " << x << ", " << y;
            }
        }

        Batcher batcher;
        DrawOrder order;
        order.Collect(_camera);
        // The last argument is the size of a pixel in units, here the view's size divided by the
        // picture's.
        batcher.Build(order, _camera->View(), _camera->View().Size() / Vec2(_shot.Size()));
        ASSERT_EQ(batcher.Batches().size(), 1u);
        // Its quad's box would be up to 8.3 units wide.
        const Vec2 box = batcher.Batches()[0].box.Size();
        EXPECT_TRUE(box.x > 5.85f && box.x < 6.05f && box.y > 5.85f && box.y < 6.05f) << turn << ": " << box.x;
    }
}

TEST_F(RendererTest, AMaskShowsTheInsideOrTheOutsideOfItsShape) {
    auto& mask = _scene->Create("Mask").Add<SpriteMask>();
    mask._sprite = QuarterSprite(4);
    // A quarter turn takes the opaque quarter from the top right to the top left. That leaves
    // three kinds of point: in the opaque part, in the clear part of the mask's sprite, and beyond
    // the sprite, which ends at x = -2.
    mask.GetObject()._rotation = 90;
    auto& square = AddSquare(_scene->Root(), Red, 0, 8);
    square._mask = mask;
    const Vec2 inside{-1, 1}, clearPart{1, 1}, beyond{-3, 1};

    for (const bool outside : {false, true}) {
        square._outsideMask = outside;
        EXPECT_TRUE(Matches(Shown(inside), outside ? Black : Red));
        EXPECT_TRUE(Matches(At(clearPart), outside ? Red : Black));
        EXPECT_TRUE(Matches(At(beyond), outside ? Red : Black));
    }
    // The square still shows outside the mask only, so `inside` was black just now; with the mask
    // disabled, nothing is cut away.
    mask.SetEnabled(false);
    EXPECT_TRUE(Matches(Shown(inside), Red));
}

TEST_F(RendererTest, ASpriteThatIsPartOfATextureShowsThatPartAloneAsAPictureAndAsAMask) {
    const SpritePtr part = QuarterSprite(4);
    // The part is just the opaque quarter, now spread over all 4 units. If the whole texture were
    // used, (-1, -1) would be clear.
    part->_uv = {{0.5f, 0.5f}, {1, 1}};
    auto& picture = AddSquare(_scene->Root(), White);
    picture._sprite = part;
    for (const Vec2 point : {Vec2(-1, -1), Vec2(1, 1)}) EXPECT_TRUE(Matches(Shown(point), White)) << point.x;
    EXPECT_TRUE(Matches(At({-3, 0}), Black));

    // Hidden, or its white would cover what the mask lets through.
    picture.GetObject().SetActive(false);
    auto& mask = _scene->Create("Mask").Add<SpriteMask>();
    mask._sprite = part;
    AddSquare(_scene->Root(), Red, 0, 8)._mask = mask;
    for (const Vec2 point : {Vec2(-1, -1), Vec2(1, 1)}) EXPECT_TRUE(Matches(Shown(point), Red)) << point.x;
    EXPECT_TRUE(Matches(At({-3, 0}), Black));
}

TEST_F(RendererTest, ANineSliceMaskInsideAnotherMaskIsLimitedByBoth) {
    Object& window = _scene->Create("Window");
    window._layout.size = {20, 2};
    window.Add<SpriteMask>();
    Object& card = window.Create("Card");
    card._layout.size = {12, 6};
    const SpritePtr frame = card.Add<SpriteMask>()._sprite = FramedSprite();
    frame->_pixelsPerUnit = 1;
    AddSquare(card, Red, 0, 20);

    // The window lets through 1 unit up and down, the card's middle 5 units to each side. The
    // first point is inside both, the second falls in the card's margin, and the third is in the
    // card but outside the window.
    EXPECT_TRUE(Matches(Shown({4.5f, 0.8f}), Red));
    EXPECT_TRUE(Matches(At({5.2f, 0}), Black));
    EXPECT_TRUE(Matches(At({0, 1.2f}), Black));
}

TEST_F(RendererTest, APictureJoinsAnEarlierDrawOfItsTextureOnlyOverWhatItDoesNotCover) {
    auto& under = AddSquare(_scene->Root(), Red, 0);
    auto& between = AddSquare(_scene->Root(), Green, 1);
    auto& over = AddSquare(_scene->Root(), Blue, 2);
    over._sprite = under._sprite;
    const auto batches = [this] {
        DrawOrder order;
        order.Collect(_camera);
        Batcher batcher;
        batcher.Build(order, _camera->View(), Vec2(0.1f));
        return batcher.Batches().size();
    };
    between.GetObject()._position.x = 1;
    for (const float x : {-6.f, 0.5f, 6.f}) {
        over.GetObject()._position.x = x;
        // Joining the red square's batch would draw blue before green. At 0.5 they overlap, so
        // blue needs a third batch to stay on top; at -6 and 6 it is clear of green and can join.
        EXPECT_EQ(batches(), x == 0.5f ? 3u : 2u) << x;
        EXPECT_TRUE(Matches(Shown({x, 0}), Blue)) << x;
        EXPECT_TRUE(Matches(At({x == 0.5f ? 2.75f : 1, 0}), Green)) << x;
    }
}

TEST_F(RendererTest, WhatAnOpaqueRectangleHidesWhollyIsNotDrawn) {
    AddSquare(_scene->Root(), Red, 0, 2);
    auto& cover = AddSquare(_scene->Root(), Green, 1, 6);
    auto& partly = AddSquare(_scene->Root(), Blue, 0, 2);
    partly.GetObject()._position.x = 3;
    const auto batches = [this] {
        Shoot();
        DrawOrder order;
        order.Collect(_camera);
        Batcher batcher;
        batcher.Build(order, _camera->View(), Vec2(0.1f));
        return batcher.Batches().size();
    };
    // Red lies wholly beneath green and is dropped, which leaves green and blue. Blue reaches from
    // 2 to 4 and green ends at 3, so blue is still needed.
    EXPECT_EQ(batches(), 2u);
    EXPECT_TRUE(Matches(At({0, 0}), Green));
    EXPECT_TRUE(Matches(At({3.5f, 0}), Blue));
    // Seen through, turned or cut from a picture with holes, it hides nothing.
    for (const auto& change : std::initializer_list<std::function<void(bool)>>{
             [&](bool on) { cover._color.a = on ? 0.5f : 1; },
             [&](bool on) { cover.GetObject()._rotation = on ? 20.f : 0.f; },
             [&](bool on) {
                 Bitmap picture({2, 2}, White);
                 picture.SetPixel(0, 0, Color::Clear());
                 // Two pixels at 2 / 6 to the unit and one pixel at 1 / 6 both make 6 units, so
                 // only the hole changes, not the size.
                 cover._sprite = Sprite::FromTexture(std::make_shared<Texture>(on ? picture : Bitmap({1, 1}, White)),
                                                     on ? 2.f / 6 : 1.f / 6);
             }}) {
        change(true);
        EXPECT_EQ(batches(), 3u);
        // Undone before the next change, so that each is tested by itself.
        change(false);
    }
    EXPECT_EQ(batches(), 2u);
}

TEST_F(RendererTest, AdjoiningBandsShowNoSeamWhenShrunk) {
    // An odd size, far larger than it is shown, so that the mipmaps' edges are what is sampled.
    const auto band = Sprite::FromTexture(std::make_shared<Texture>(Bitmap({333, 77}, Green)), 100);
    // A band is 333 / 100 = 3.33 units wide and so is the step, so neighbours touch without
    // overlapping. An edge that faded even slightly would let the black behind show as a darker
    // column.
    for (int i = -4; i <= 4; ++i) _scene->Create("Band", {3.33f * float(i), 0}).Add<SpriteRenderer>()._sprite = band;
    // Small shifts move the joins to other places within a pixel.
    for (const float shift : {0.f, 0.013f, 0.025f}) {
        _camera->GetObject()._position.x = shift;
        Shoot();
        for (int x = 0; x < _shot.Size().x; ++x) ASSERT_TRUE(Matches(_shot.Pixel(x, 108), Green)) << x;
    }
}

TEST_F(RendererTest, LayersOfADrawingAreTrimmedYetLieWhereTheyWereDrawn) {
    _app->SetDrawing(true);
    auto& tint = AddSprite(_scene->Root(), "Tint", "things/apple/tint");
    const SpritePtr overlay = LoadSprite("things/apple/overlay");
    ASSERT_TRUE(tint._sprite && overlay);
    EXPECT_EQ(tint._sprite->_texture, overlay->_texture) << "They are drawn together";
    // Equal bounds keep the layers aligned, while each quad is cut down to what its own layer
    // paints.
    EXPECT_EQ(tint._sprite->_bounds.max, overlay->_bounds.max);
    EXPECT_LT(tint._sprite->_quad.max.y, overlay->_quad.max.y);
    EXPECT_TRUE(PolygonContains(tint._sprite->_outline, {0, 0.7f}));
    EXPECT_FALSE(PolygonContains(tint._sprite->_outline, {0.85f, 0.1f}));

    // The texture is still being prepared, so the draw itself has to bring in what it shows.
    EXPECT_TRUE(_app->GetGraphics().IsPreparingTextures());
    tint._color = Red;
    EXPECT_TRUE(Matches(Shown({0, 0.7f}), Red)) << "No other layer shows in it";
    EXPECT_TRUE(Matches(At({0, 1.8f}), Black));
    while (_app->GetGraphics().IsPreparingTextures()) RunFrames();
}

TEST_F(RendererTest, ALoadingSceneAwaitsItsOwnTexturesAndOnlyTheirDecodingBeforeAnythingShows) {
    _app->SetDrawing(true);
    // Without an active camera nothing shows, which is the first of the two cases.
    _camera->GetObject().SetActive(false);
    Graphics& graphics = _app->GetGraphics();
    const auto art = _app->AssetFolder() / "art/loading";
    const auto decoded = [](const char* file) {
        auto texture = std::make_shared<Texture>(file, Vec2i(4, 4));
        // Waits for the decoding, so that only the upload is left to happen in the frames that
        // follow.
        texture->GetStorage()._job->Finish();
        return texture;
    };
    const auto isUploaded = [](const auto& texture) { return !texture->GetStorage().IsWaitingForFile(); };

    // A mark taken before the texture is made: AwaitTextures asks about those prepared since.
    const std::uint64_t first = graphics.TexturesPrepared();
    const auto unseen = decoded((art / "shadow.png").c_str());
    EXPECT_TRUE(graphics.AwaitTextures(first)) << "With nothing shown, decoded is enough";
    RunFrames();
    EXPECT_FALSE(isUploaded(unseen)) << "What the first draw does not show goes up once something shows";

    _camera->GetObject().SetActive(true);
    // Taken after `unseen` was prepared, so the second wait does not depend on that texture, which
    // may still be waiting when `shown` is up.
    const std::uint64_t second = graphics.TexturesPrepared();
    const auto shown = decoded((art / "drop.png").c_str());
    EXPECT_FALSE(graphics.AwaitTextures(second)) << "While something shows, the scene waits for the upload";
    for (int frame = 0; frame < 100 && !isUploaded(shown); ++frame) {
        EXPECT_FALSE(isUploaded(unseen)) << "The newest go up first";
        RunFrames();
    }
    EXPECT_TRUE(isUploaded(shown));
    EXPECT_TRUE(graphics.AwaitTextures(second));
    while (graphics.IsPreparingTextures()) RunFrames();
}

TEST_F(RendererTest, ALargePictureGoesUpOverSeveralFramesYetShowsWholeWhenDrawnSooner) {
    _app->SetDrawing(true);
    Bitmap picture({1024, 1024}, Blue);
    // The top half is red and the bottom blue, so an upload that was left partly done or put
    // together in the wrong order would show.
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 1024; ++x) picture.SetPixel(x, y, Red);
    }
    const auto file = _dataFolder.Path() / "large.png";
    ASSERT_EQ(WriteFile(file, picture.EncodePng()), WriteResult::Done);
    auto texture = std::make_shared<Texture>(file, picture.Size());
    texture->GetStorage()._job->Finish();

    RunFrames();
    // The decoding job is let go when the upload begins, while IsWaitingForFile stays true until
    // the upload is complete. The two together show that it is halfway.
    EXPECT_FALSE(texture->GetStorage()._job) << "It has begun to go up";
    EXPECT_TRUE(texture->GetStorage().IsWaitingForFile()) << "It is too large for one frame";

    auto& square = AddSquare(_scene->Root(), White);
    square._sprite = Sprite::FromTexture(texture, 1024 / 4.f);
    // Drawing needs the whole picture, so the rest goes up at once within this draw.
    EXPECT_TRUE(Matches(Shown({0, 1}), Red));
    EXPECT_TRUE(Matches(At({0, -1}), Blue));
    EXPECT_FALSE(texture->GetStorage().IsWaitingForFile());
}

TEST_F(RendererTest, APictureThatNeedsMuchRoomWaitsForALoadingSceneOrItsFirstDraw) {
    _app->SetDrawing(true);
    Graphics& graphics = _app->GetGraphics();
    // More than 6 MB with its mipmaps.
    const Bitmap picture({1100, 1100}, Red);
    const auto file = _dataFolder.Path() / "huge.png";
    ASSERT_EQ(WriteFile(file, picture.EncodePng()), WriteResult::Done);
    const auto decoded = [&] {
        auto texture = std::make_shared<Texture>(file, picture.Size());
        texture->GetStorage()._job->Finish();
        return texture;
    };
    const auto drawn = decoded();
    // Taken between the two, so that the wait below covers `awaited` and not `drawn`.
    const std::uint64_t since = graphics.TexturesPrepared();
    const auto awaited = decoded();
    RunFrames(3);
    EXPECT_TRUE(drawn->GetStorage()._job && awaited->GetStorage()._job) << "No frame of play has set room aside";

    auto& square = AddSquare(_scene->Root(), White);
    square._sprite = Sprite::FromTexture(drawn, 1100 / 4.f);
    EXPECT_TRUE(Matches(Shown({0, 0}), Red));
    EXPECT_FALSE(drawn->GetStorage().IsWaitingForFile());
    // Drawing one picture must not send the other up along with it.
    EXPECT_TRUE(awaited->GetStorage()._job);

    // Three frames alone did not send it up; asking AwaitTextures before each frame does.
    for (int frame = 0; frame < 100 && !graphics.AwaitTextures(since); ++frame) RunFrames();
    EXPECT_FALSE(awaited->GetStorage().IsWaitingForFile());
}

TEST_F(RendererTest, APictureLoadedWhileDrawingIsHandedOverOnlyOnceDecoded) {
    _app->SetDrawing(true);
    // Large enough that decoding it takes longer than a frame.
    const LoadHandle load = _app->Assets().Load("thumbnails/hues-red");
    int completions = 0;
    // The handler must run exactly once, and by then the sprite's texture has to be decoded, so
    // that its first draw need not wait for that.
    load.OnCompleted({_scene->Root(), [&](const LoadHandle& done) {
                          ++completions;
                          const SpritePtr sprite = done.Result<Sprite>();
                          ASSERT_TRUE(sprite);
                          EXPECT_TRUE(sprite->_texture->IsDecoded());
                      }});
    for (int frame = 0; frame < 600 && completions == 0; ++frame) RunFrames();
    EXPECT_EQ(completions, 1);
    while (_app->GetGraphics().IsPreparingTextures()) RunFrames();
}

TEST_F(RendererTest, WhatIsMissingIsLoggedAndTheRestIsDrawn) {
    AddSquare(_scene->Root(), Green);
    AddSprite(_scene->Root(), "Nothing", "no/such-drawing");
    // This square and the next come after the green one in the hierarchy and would cover it if
    // anything were drawn in place of the missing shader or texture.
    AddSquare(_scene->Root(), Red)._material = std::make_shared<Material>("no-such-shader");
    AddSquare(_scene->Root(), Red)._sprite->_texture = std::make_shared<Texture>("no-such.png", Vec2i(4, 4));
    EXPECT_TRUE(Matches(Shown(), Green));
    for (const char* name : {"no/such-drawing", "no-such-shader", "no-such.png"}) EXPECT_TRUE(TakeErrors(name)) << name;
}

TEST_F(RendererTest, APictureIsDecodedOnlyWhenItWouldShow) {
    auto& square = AddSquare(_scene->Root(), Red);
    // The missing file serves as a probe: trying to decode it would log its name. It is tried in
    // frames that are not shot, out of view, and in view but with an alpha of 0.
    square._sprite->_texture = std::make_shared<Texture>("no-such.png", Vec2i(4, 4));
    RunFrames(2);
    square.GetObject()._position.x = 12;
    Shoot();
    square.GetObject()._position.x = square._color.a = 0;
    Shoot();
    EXPECT_EQ(Logged("no-such.png"), 0);
}

TEST_F(RendererTest, DrawsRightAsItsVerticesFillTheBufferAndOverflowIt) {
    // Translucent, so that none hides another and every one is sent. A few thousand fill the buffer in two frames;
    // twice as many do not fit in it at all.
    Object& crowd = _scene->Create("Crowd");
    for (int i = 0; i < 6000; ++i) {
        // The first 3000 squares belong to the crowd itself, the other 3000 to children that can
        // be switched off, which halves the load. Order -1 keeps them beneath the red square, and
        // so many half-transparent layers add up to full green.
        AddSquare(i < 3000 ? crowd : crowd.Create("More"), Green.WithAlpha(0.5f), 0, 1)._sortingOrder = -1;
    }
    // Moved aside, so that the crowd and the red square can each be checked at a point of its own.
    crowd._position.x = -6;
    AddSquare(_scene->Root(), Red, 1, 2);

    const auto showsBoth = [&](bool crowded) {
        Shoot();
        return Matches(At({0, 0}), Red) && Matches(At({-6, 0}), crowded ? Green : Black);
    };
    for (const auto& more : crowd.Children()) {
        if (more->_name == "More") more->SetActive(false);
    }
    // Crowded and nearly empty frames take turns, so the buffer fills up at different moments and
    // small draws follow large ones. Vertices overwritten too early or read from the wrong place
    // would spoil either point.
    for (int frame = 0; frame < 6; ++frame) {
        crowd.SetActive(frame % 2 == 0);
        EXPECT_TRUE(showsBoth(frame % 2 == 0)) << frame;
    }
    for (const auto& more : crowd.Children()) more->SetActive(true);
    crowd.SetActive(true);
    // All 6000 at once exceed the buffer, and the frame after must be right again.
    EXPECT_TRUE(showsBoth(true));
    crowd.SetActive(false);
    EXPECT_TRUE(showsBoth(false));
}

}  // namespace
}  // namespace Testing
