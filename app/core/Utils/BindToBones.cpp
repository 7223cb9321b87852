/*
 * Copies bones and bind poses from one sprite to another, so that both deform with the same
 * skeleton.
 */
#include "app/core/Utils/BindToBones.h"

namespace TL::World {

namespace {

void CopySkeleton(const SpritePtr& from, const SpritePtr& to) {
    if (!from || !to) return;
    // The target sprite itself is changed, so whatever else shows that same sprite gets these
    // bones too.
    to->_skin.bones = from->_skin.bones;
    to->_skin.bindPoses = from->_skin.bindPoses;
}

}  // namespace

void BindSpriteToBones::OnCreate() {
    _renderer = GetObject().Get<SpriteRenderer>();
    if (_targetRenderer) CopySkeleton(_targetRenderer->_sprite, _targetSprite);
    if (_renderer) _renderer->_sprite = _targetSprite;
}

void BindMaskToBones::Bind() {
    const auto* renderer = GetObject().Get<SpriteRenderer>();
    const auto* mask = GetObject().Get<SpriteMask>();
    if (renderer && mask) CopySkeleton(renderer->_sprite, mask->_sprite);
}

}  // namespace TL::World
