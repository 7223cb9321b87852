#pragma once

#include "core/Core.h"
#include "engine/render/Renderer.h"

namespace TL::Character {

/// The picture of a worn prop, skinned to the character's skeleton.
class CharacterAttachment final : public Component {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    /// Optional: draws the details that keep their own colours over the tinted picture.
    Ref<SpriteRenderer> _trimRenderer;
    /// Carries the skin that every picture shown here is given.
    SpritePtr _defaultSprite;
    Ref<Object> _targetBoneTransform;

    const SpritePtr& sprite() const { return _spriteRenderer->_sprite; }
    SpritePtr trim() const { return _trimRenderer ? _trimRenderer->_sprite : nullptr; }
    Color color() const { return _spriteRenderer->_color; }
    void SetColor(Color color) { _spriteRenderer->_color = color; }
    SpriteRenderer* spriteRenderer() const { return _spriteRenderer.Get(); }
    Object* boneTransform() const { return _targetBoneTransform.Get(); }

    /// Skins `newSprite` like the default sprite and shows it; a hidden attachment appears a moment later. Null hides
    /// the attachment.
    void SetSprite(const SpritePtr& newSprite, const SpritePtr& newTrim = nullptr);
    void Activate() { GetObject().SetActive(true); }

private:
    void CopySkinTo(Sprite& sprite) const;
    void Show(const SpritePtr& sprite, const SpritePtr& trim);
};

}  // namespace TL::Character
