/*
 * Makes sprites from a bare texture, from another sprite by moving its middle to the origin, or
 * from the asset library by address.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/storage/JsonNode.h"

namespace Engine {

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // 200 by 100 pixels at 100 per unit give a box from (-1, -0.5) to (1, 0.5). The size has to be
    // read before the texture is moved away below.
    const Rect box = Rect::Around({0, 0}, texture ? Vec2(texture->Size()) / pixelsPerUnit : Vec2(0));
    sprite->_texture = std::move(texture);
    sprite->_bounds = sprite->_quad = box;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_outline = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    return sprite;
}

SpritePtr Sprite::Centred() const {
    const Vec2 centre = (_outline.empty() ? _quad : Rect::Enclosing(_outline)).Centre();
    auto sprite = std::make_shared<Sprite>();
    sprite->_address = _address;
    sprite->_texture = _texture;
    sprite->_bounds = {_bounds.min - centre, _bounds.max - centre};
    sprite->_quad = {_quad.min - centre, _quad.max - centre};
    sprite->_uv = _uv;
    sprite->_pixelsPerUnit = _pixelsPerUnit;
    sprite->_borderBottomLeft = _borderBottomLeft;
    sprite->_borderTopRight = _borderTopRight;
    sprite->_skin = _skin;
    // Applied before the bind pose, this adds back the centre that was taken from the corners, so
    // that bones put a skinned sprite where they did before.
    for (Matrix& bindPose : sprite->_skin.bindPoses) bindPose *= MakeTransform(centre);
    for (const Vec2 corner : _outline) sprite->_outline.push_back(corner - centre);
    return sprite;
}

// Only a `DataError` becomes a null sprite, which callers have to expect; other exceptions pass
// through.
SpritePtr LoadSprite(const std::string& address) {
    try {
        return App().Assets().LoadNow<Sprite>(address);
    } catch (const DataError& error) {
        Log::Error("The sprite \"{}\" could not be loaded: {}", address, error.what());
        return nullptr;
    }
}

}  // namespace Engine
