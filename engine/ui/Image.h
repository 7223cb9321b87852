#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Fills its object's rectangle with a sprite, a texture or, having neither, its plain colour. Fully transparent, it
/// costs nothing and serves as a hit area.
class Image final : public Renderer {
public:
    SpritePtr _sprite;
    /// Shown when there is no sprite.
    std::shared_ptr<Texture> _texture;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool _preserveAspect = false;
    /// Takes presses anywhere in its rectangle, and keeps them from what lies behind.
    bool _raycastTarget = false;

    void Draw(DrawList& list, const Matrix& world) override;
};

/// A child of `parent` that shows the sprite at `address`, at the drawing's own size unless `size` is given.
Image& AddImage(Object& parent, std::string name, const std::string& address, Vec2 position = {0, 0},
                std::optional<Vec2> size = {});
/// A child that fills `parent` with one colour and takes the presses on it.
Image& AddCover(Object& parent, std::string name, Color color = Color::Clear());

}  // namespace Engine
