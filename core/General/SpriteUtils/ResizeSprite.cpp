/*
 * Fits objects to a view or to a parent by dividing the wanted size by the sprite's own bounds, or
 * by copying the parent's size. The two camera components store the screen size at each fit, and
 * their late update fits again only when it differs. The parent component finds both renderers at
 * creation and copies the size then, and again whenever `Resize` is called.
 */
#include "core/General/SpriteUtils/ResizeSprite.h"

namespace Kelvara::Utils {

namespace {

// A renderer takes precedence even when it has no sprite; the mask is looked at only if there is
// no renderer.
const Sprite* SpriteOf(const Object& object) {
    if (const auto* renderer = object.Get<SpriteRenderer>()) return renderer->_sprite.get();
    const auto* mask = object.Get<SpriteMask>();
    return mask ? mask->_sprite.get() : nullptr;
}

}  // namespace

void ResizeSpriteToCamera::ResizeSpriteToScreen() {
    if (!_targetCamera) {
        Log::Info("[ResizeSpriteToCamera] No Camera Set: {}", Name());
        SetEnabled(false);
        return;
    }
    // Stored before the sprite is looked for, so an object without one is not tried again every
    // frame.
    _lastWidth = App().ScreenSize().x;
    _lastHeight = App().ScreenSize().y;

    const Sprite* sprite = SpriteOf(GetObject());
    if (!sprite) return;
    const Vec2 fit = _targetCamera->View().Size() / sprite->_bounds.Size();
    // The larger ratio covers the view without distortion: a 16 by 9 view over a 4 by 3 sprite
    // gives ratios 4 and 3, so both axes scale by 4 and the height of 12 overshoots 9.
    GetObject()._scale = _keepAspect ? Vec2(std::max(fit.x, fit.y)) : fit * Vec2(_xScale, _yScale);
}

void ResizeSpriteToCamera::OnLateUpdate() {
    if (App().ScreenSize() != Vec2(_lastWidth, _lastHeight)) ResizeSpriteToScreen();
}

void ResizeSpriteWidthToCamera::ResizeSpriteToScreen() {
    _lastWidth = App().ScreenSize().x;
    _lastHeight = App().ScreenSize().y;
    if (const Sprite* sprite = SpriteOf(GetObject())) {
        GetObject()._scale.x = Camera::MainView().Size().x / sprite->_bounds.Size().x;
    }
}

void ResizeSpriteWidthToCamera::OnLateUpdate() {
    if (App().ScreenSize() != Vec2(_lastWidth, _lastHeight)) ResizeSpriteToScreen();
}

void ResizeSpriteToParentSprite::Resize() {
    if (!_parentRenderer || !_spriteRenderer) return;
    _size = _parentRenderer->Size();
    _spriteRenderer->_size = _size;
}

void ResizeSpriteToParentSprite::OnCreate() {
    if (const Object* parent = GetObject().Parent()) _parentRenderer = parent->Get<SpriteRenderer>();
    _spriteRenderer = GetObject().Get<SpriteRenderer>();
    Resize();
}

}  // namespace Kelvara::Utils
