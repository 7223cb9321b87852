/*
 * Swaps the picture of a worn prop while the default sprite's skin keeps it bound to the same
 * bones. A new picture is skinned first, then handed to the renderers, and its object is activated
 * after a delay.
 */
#include "characters/CharacterAttachment.h"

namespace TL::Character {

namespace {

constexpr float ActivationDelay = 0.25f;

}  // namespace

void CharacterAttachment::SetSprite(const SpritePtr& newSprite, const SpritePtr& newTrim) {
    if (!_defaultSprite) {
        Log::Info("[CharacterAttachment] Default Sprite is Null!");
        return;
    }
    if (!newSprite) {
        Show(_defaultSprite, nullptr);
        // An activation still pending from an earlier picture would bring the hidden prop back.
        CancelCalls(&CharacterAttachment::Activate);
        GetObject().SetActive(false);
        return;
    }
    if (_defaultSprite->_skin.bones.empty()) {
        Log::Info("[CharacterAttachment] Default Sprite does not contain any bone attachments!");
        return;
    }
    if (_defaultSprite->_skin.bindPoses.empty()) {
        Log::Info("[CharacterAttachment] Default Sprite does not contain any bind poses!");
        return;
    }

    // This writes into the sprite the caller passed, so whoever shares that sprite sees the new
    // skin too.
    CopySkinTo(*newSprite);
    if (newTrim) CopySkinTo(*newTrim);
    Show(newSprite, newTrim);
    CallAfter(ActivationDelay, &CharacterAttachment::Activate);
}

void CharacterAttachment::CopySkinTo(Sprite& sprite) const {
    SpriteSkin skin = _defaultSprite->_skin;
    const auto weights = std::exchange(skin.blendWeights, {});
    for (std::size_t i = 0; i < SpriteSkin::VertexCount; ++i) {
        // Too few weights are repeated: with 3 of them, vertex 4 takes weight 1. An empty list
        // gives default weights and avoids a modulo by zero.
        skin.blendWeights.push_back(weights.empty() ? BlendWeight{} : weights[i % weights.size()]);
    }
    sprite._skin = std::move(skin);
}

void CharacterAttachment::Show(const SpritePtr& sprite, const SpritePtr& trim) {
    _spriteRenderer->_sprite = sprite;
    if (_trimRenderer) _trimRenderer->_sprite = trim;
}

}  // namespace TL::Character
