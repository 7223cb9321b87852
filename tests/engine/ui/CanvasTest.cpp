/*
 * Checks canvas layout, draw order, raycasts, image fitting and text by building a small scene,
 * rendering it and reading pixels back. Blocks are sized in canvas units, 100 to a world unit,
 * while camera positions and raycast points are in world units, so the expected numbers come from
 * converting between these and pixels.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/PixelTest.h"

namespace Testing {
namespace {

class CanvasTest : public PixelTest {
protected:
    Object& AddCanvas() const { return _scene->Create("Canvas").Add<Canvas>().GetObject(); }

    static Object& AddBlock(Object& parent, Color color, Layout layout = {.size = {400, 400}}) {
        Object& block = AddCover(parent, "Block", color).GetObject();
        block._layout = layout;
        return block;
    }

    std::vector<Object*> HitsAt(Vec2 worldPoint) const { return Canvas::Raycast(_camera->WorldToScreen(worldPoint)); }

    /// The box around all that is not black on the screen, in canvas units.
    Rect Inked() {
        Shoot();
        std::vector<Vec2> points;
        for (int y = 0; y < _shot.Size().y; ++y) {
            for (int x = 0; x < _shot.Size().x; ++x) {
                // Only red is tested, so ink must be white or reddish to be measured. Rows count
                // down from the top of the shot but up in screen space, hence the flipped y; the
                // factor 100 turns world units into canvas units.
                if (_shot.Pixel(x, y).r > 0.3f)
                    points.push_back(_camera->ScreenToWorld({x, _shot.Size().y - y}) * 100.f);
            }
        }
        return Rect::Enclosing(points);
    }
};

TEST_F(CanvasTest, StaysPinnedOverTheViewAtEveryAspect) {
    // In each case one pixel spans 5 canvas units, as 1440 / 288 and 2000 / 400 show. The block of
    // 100 units thus covers 20 pixels each way: columns screen.x - 20 to screen.x - 1 and rows 0
    // to 19.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{288, 216}, {1440, 1080}}, {{480, 216}, {2400, 1080}}, {{288, 400}, {1440, 2000}}};
    for (const auto& [screen, canvasSize] : cases) {
        SCOPED_TRACE(canvasSize.x / canvasSize.y);
        UseScreen(screen);
        Object& canvas = AddCanvas();
        AddBlock(canvas, Red, {Anchor::TopRight, Anchor::TopRight, {100, 100}, Anchor::TopRight});
        _camera->GetObject()._position = {30, -7, 0};
        _camera->_orthographicSize = 2;

        Shoot();
        EXPECT_LT(glm::distance(canvas.LocalRect().Size(), canvasSize), 0.1f);
        EXPECT_TRUE(Matches(_shot.Pixel(screen.x - 1, 0), Red));
        EXPECT_TRUE(Matches(_shot.Pixel(screen.x - 20, 19), Red));
        EXPECT_TRUE(Matches(_shot.Pixel(screen.x - 21, 19), Black));
        EXPECT_TRUE(Matches(_shot.Pixel(screen.x - 20, 20), Black));
    }
}

TEST_F(CanvasTest, IsDrawnInHierarchyOrderAsOneThingEvenWithoutACamera) {
    Object& canvas = AddCanvas();
    // The image's own order of 5 must not lift it above its later sibling. Against the square, the
    // whole canvas counts as one thing between 999 and 1001.
    AddBlock(canvas, Red).Get<Image>()->_sortingOrder = 5;
    AddBlock(canvas, Green);
    auto& square = AddSquare(_scene->Root(), Blue, 999);
    EXPECT_TRUE(Matches(Shown(), Green));
    square._sortingOrder = 1001;
    EXPECT_TRUE(Matches(Shown(), Blue));
    _camera->SetEnabled(false);
    EXPECT_TRUE(Matches(Shown(), Green));
}

TEST_F(CanvasTest, RaycastsFrontFirstWithoutDrawing) {
    Object& front = AddBlock(AddCanvas(), Color::Clear());
    front.Parent()->Get<Canvas>()->_sortingOrder = 2000;
    Object& window = AddBlock(AddCanvas(), White, {.size = {200, 200}});
    Object& inner = AddBlock(window, White);
    using Hits = std::vector<Object*>;
    EXPECT_EQ(HitsAt({0, 0}), Hits({&front, &inner, &window}));
    // At 150 canvas units the point misses the window, which reaches 100 from the centre, but hits
    // its child, which reaches 200. The mask added next cuts the child back to the window's
    // bounds.
    EXPECT_EQ(HitsAt({1.5f, 0}), Hits({&front, &inner}));

    window.Add<SpriteMask>();
    EXPECT_EQ(HitsAt({1.5f, 0}), Hits({&front}));
    front._scale = {0, 0};
    inner.Get<Image>()->_raycastTarget = false;
    EXPECT_EQ(HitsAt({0, 0}), Hits({&window}));
    window.Parent()->Add<CanvasGroup>()._blocksRaycasts = false;
    EXPECT_EQ(HitsAt({0, 0}), Hits());
}

TEST_F(CanvasTest, AnImageCanKeepItsAspect) {
    auto& image = *AddBlock(AddCanvas(), White, {.size = {800, 400}}).Get<Image>();
    image._texture = std::make_shared<Texture>(Bitmap({2, 2}, Red));
    image._preserveAspect = true;
    EXPECT_LT(glm::distance(Inked().Size(), Vec2(400, 400)), 10);
}

TEST_F(CanvasTest, TextIsAlignedAndWrappedInItsRectangle) {
    auto& text = AddCanvas().Create("Text").Add<Text>();
    text._text = "808";
    text._fontSize = 200;
    const float oneLine = text.PreferredHeight();
    EXPECT_LT(glm::length(Inked().Centre()), 12);
    EXPECT_NEAR(Inked().Size().y, 145, 20);

    text.GetObject()._layout.size = {600, 1000};
    text._alignment = Anchor::TopLeft;
    text._text = "Café red\nabcdefgh";
    // The newline gives two lines, and wrapping at 600 units must add two more, although
    // "abcdefgh" has no space to break at. The rectangle spans -300 to 300 across and -500 to 500
    // up, hence the bounds below.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 4 * oneLine);
    const Rect inked = Inked();
    EXPECT_NEAR(inked.min.x, -290, 20);
    EXPECT_LE(inked.max.x, 305);
    EXPECT_NEAR(inked.max.y, 460, 40);
}

}  // namespace
}  // namespace Testing
