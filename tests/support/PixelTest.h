#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace Testing {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Black = Color::Black(), White = Color::White();

/// Within the rounding of a few blends.
inline ::testing::AssertionResult Matches(Color found, Color wanted) {
    const float worst = std::max({std::abs(found.r - wanted.r), std::abs(found.g - wanted.g),
                                  std::abs(found.b - wanted.b), std::abs(found.a - wanted.a)});
    if (worst <= 3.f / 255) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("found ({:.3f}, {:.3f}, {:.3f}, {:.3f})", found.r, found.g,
                                                        found.b, found.a);
}

/// A small screen, with a camera that clears it to black, for tests that look at what is drawn.
class PixelTest : public EngineTest {
protected:
    PixelTest() { UseScreen({384, 216}); }

    /// Starts afresh.
    void UseScreen(Vec2i size) {
        _options.size = size;
        Restart();
        _camera = &_scene->Create("Camera").Add<Camera>();
        _camera->_background = Black;
    }

    void Shoot() { _shot = _app->GetGraphics().Screenshot(); }
    /// What the last shot shows at a point of the world.
    Color At(Vec2 worldPoint) const {
        const Vec2i pixel = _camera->WorldToScreen(worldPoint);
        return _shot.Pixel(pixel.x, _shot.Size().y - 1 - pixel.y);
    }
    /// The same, from a new shot.
    Color Shown(Vec2 worldPoint = {0, 0}) {
        Shoot();
        return At(worldPoint);
    }

    /// A child of `parent` that shows a square of one colour.
    static SpriteRenderer& AddSquare(Object& parent, Color color, int sortingOrder = 0, float side = 4) {
        auto& square = parent.Create("Square").Add<SpriteRenderer>();
        square._sprite = Sprite::FromTexture(std::make_shared<Texture>(Bitmap({1, 1}, White)), 1 / side);
        square._color = color;
        square._sortingOrder = sortingOrder;
        return square;
    }

    Camera* _camera = nullptr;
    Bitmap _shot;
};

}  // namespace Testing
