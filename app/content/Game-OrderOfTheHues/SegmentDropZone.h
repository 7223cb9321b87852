#pragma once

#include "characters/CharacterType.h"
#include "core/Core.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::GameOrderOfTheHues {

/// One segment of the wheel.
class SegmentDropZone final : public Component {
public:
    Ref<SpriteRenderer> _innerSprite;
    Ref<PolygonCollider2D> _collider;
    Ref<ParticleSystem> _particles;
    /// Where its character stands at the end.
    Ref<Object> _characterPosition;
    /// Shown while the colour is away, so that an empty segment is not taken for a white one.
    Ref<Object> _emptyMark;

    CharacterType character() const { return _character; }
    Object& characterPosition() const { return *_characterPosition; }
    PolygonCollider2D& collider() const { return *_collider; }
    Rect bounds() const { return _collider->Bounds(); }
    /// Whether a drop at `worldPoint` lands on it. Its shape is what counts: the box around it reaches over the face
    /// and into its neighbours.
    bool Accepts(Vec2 worldPoint) const { return _collider->Contains(worldPoint); }
    bool isMissing() const { return _dropIsEnabled; }
    void SetIsMissing(bool missing);

    /// Colours it; it is then no longer missing.
    void SetHue(CharacterType character);
    /// Brings its colour back with a splash.
    void Reveal();
    /// Fades it to white.
    void Hide();

private:
    void ShowColour();

    bool _dropIsEnabled = false;
    CharacterType _character = CharacterType::None;
    Color _color = Color::White();
};

}  // namespace TL::World::GameOrderOfTheHues
