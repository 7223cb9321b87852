/*
 * Draws a sprite, a texture or a plain colour into an object's rectangle, and builds ready-made
 * image objects as children of another.
 */
#include "engine/ui/Image.h"

namespace Engine {

void Image::Draw(DrawList& list, const Matrix& world) {
    Rect area = GetObject().LocalRect();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;

    float borderScale = _sprite ? _sprite->_pixelsPerUnit : 1;
    const Vec2 picture = _sprite ? _sprite->_bounds.Size() : _texture ? Vec2(_texture->Size()) : Vec2(0);
    if (_preserveAspect && picture.x > 0 && picture.y > 0) {
        const Vec2 room = area.Size() / picture;
        // The smaller ratio keeps the whole picture inside: 2 by 1 in a rectangle of 300 by 100
        // gives 150 and 100, so it is drawn centred at 200 by 100.
        borderScale = std::min(room.x, room.y);
        area = Rect::Around(area.Centre(), picture * borderScale);
    }

    if (_sprite) {
        list.AddSprite(*_sprite, area, world, borderScale);
    } else {
        // Without a texture the pointer is null, which leaves the plain colour.
        list.AddQuad(area, world, _texture.get());
    }
}

Image& AddImage(Object& parent, std::string name, const std::string& address, Vec2 position, std::optional<Vec2> size) {
    Object& object = parent.Create(std::move(name), position);
    auto& image = object.Add<Image>();
    image._sprite = LoadSprite(address);
    const Sprite* sprite = image._sprite.get();
    // Bounds are in world units, so they are multiplied up to the drawing's pixels. With neither a
    // size nor a sprite the size is 0, and nothing is drawn.
    object._layout.size = size.value_or(sprite ? sprite->_bounds.Size() * sprite->_pixelsPerUnit : Vec2(0));
    return image;
}

Image& AddCover(Object& parent, std::string name, Color color) {
    Object& object = parent.Create(std::move(name));
    object._layout = Layout::Fill();
    auto& image = object.Add<Image>();
    image._color = color;
    image._raycastTarget = true;
    return image;
}

}  // namespace Engine
