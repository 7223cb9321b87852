#pragma once

#include "characters/CharacterType.h"
#include "characters/TintlingCharacter.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/input/Collider2D.h"

namespace TL::World::GameOrderOfTheHues {

/// A Tintling that the child carries to the wheel. Its parent is its place beside the wheel.
class DraggableTintling final : public Component, public IPointerHandler {
public:
    /// The child has let go.
    Event<DraggableTintling&> Event_Dragged;
    /// Holds it at `_defaultMouseOffset` from the finger, and in front of the others, instead of where it was grabbed.
    bool _snapToCenter = false;
    CharacterType _characterColor = CharacterType::None;
    Ref<TintlingCharacter> _characterController;
    Ref<CircleCollider2D> _collider;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxPickup;
    AudioConfigAssetReference _sfxDrop;
    AudioConfigAssetReference _sfxPopout;
    Vec3 _defaultMouseOffset{0, -0.5f, 0};

    TintlingCharacter& characterController() const { return *_characterController; }
    CircleCollider2D& collider() const { return *_collider; }
    Rect bounds() const { return _collider->Bounds(); }
    CharacterType color() const { return _characterColor; }
    bool enabledDragging() const { return _draggingEnabled; }
    void SetEnabledDragging(bool enabled);
    /// Where in the world the finger that carried it last lifted.
    Vec2 releasePoint() const { return _releasePoint; }

    /// It has found its segment: it hides, and can no longer be picked up.
    void Dropped();
    void ResetLocalPosition() { GetObject()._position = {0, 0, 0}; }
    void PopOutFromDragPosition();
    void PopOutFromWheelPosition(float delay);
    void CharacterPopOut();
    void SetSegmentPosition(Vec3 worldPosition) { _wheelPosition = worldPosition; }
    void TransitionToShape() { _characterController->PlayShape(); }
    void Celebrate() { _characterController->PlayCelebration(); }

    void PlaySFXPickup() { _audioBus->DispatchPlay(_sfxPickup); }
    void PlaySFXDrop() { _audioBus->DispatchPlay(_sfxDrop); }
    void PlaySFXPopOut() { _audioBus->DispatchPlay(_sfxPopout); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool IsCarriedBy(const PointerEvent& event) const { return _isDragging && event.touch.finger == _finger; }
    Vec3 PointerInWorld(const PointerEvent& event) const;

    bool _draggingEnabled = false;
    bool _isDragging = false;
    int _finger = 0;
    Vec3 _wheelPosition{0, 0, 0};
    Vec3 _dragStartPosition{0, 0, 0};
    Vec3 _offsetToMouse{0, -0.5f, 0};
    float _zDistanceToCamera = 0;
    Vec2 _releasePoint{0, 0};
};

}  // namespace TL::World::GameOrderOfTheHues
