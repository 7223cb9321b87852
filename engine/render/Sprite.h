#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteSkin.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A picture with a size and a pivot. Lengths are in units, from the pivot.
class Sprite final : public DataAsset {
public:
    std::shared_ptr<Texture> _texture;
    /// The whole drawing: its SVG's view box.
    Rect _bounds;
    /// The part that the texture covers; smaller than `_bounds` for a layer whose empty margins were trimmed.
    Rect _quad;
    /// Where `_quad` lies in the texture, which the layers of a drawing share.
    Rect _uv{{0, 0}, {1, 1}};
    /// How many of the drawing's pixels make a unit.
    float _pixelsPerUnit = 100;
    /// The nine-slice margins, which do not stretch.
    Vec2 _borderBottomLeft{0, 0};
    Vec2 _borderTopRight{0, 0};
    /// A simple polygon around what is visible, for colliders.
    std::vector<Vec2> _outline;
    /// Empty unless the sprite follows a skeleton.
    SpriteSkin _skin;

    /// A sprite that shows all of `texture`, pivoted at its centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    /// The same picture pivoted at the centre of what is visible.
    std::shared_ptr<Sprite> Centred() const;

    bool IsReady() const override { return !_texture || _texture->IsDecoded(); }
};

using SpritePtr = std::shared_ptr<Sprite>;

/// The sprite made from `assets/art/ADDRESS.svg`, or from one layer of it ("things/apple/tint"). A missing one is
/// logged as an error and gives null, which every renderer accepts.
SpritePtr LoadSprite(const std::string& address);

}  // namespace Engine
