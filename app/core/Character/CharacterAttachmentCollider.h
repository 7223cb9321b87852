#pragma once

#include "core/Core.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerEvents.h"

namespace TL::World {

/// The touch area of a worn prop. It follows one finger at a time, and its events carry its own object.
class CharacterAttachmentCollider final : public Component, public IPointerHandler {
public:
    Event<Object&> Event_MouseDown;
    Event<Object&> Event_MouseUp;
    Event<Object&> Event_MouseDrag;

    /// Null until it is first given a shape.
    PolygonCollider2D* collider() const { return _collider.Get(); }
    /// Where the finger is, in the world.
    Vec2 PointerPosition() const { return _pointerPosition; }

    void UpdateCollider(std::vector<Vec2> points);
    void Enable();
    void Disable();
    /// A quarter turn clockwise.
    void RotateTransform() { GetObject()._rotation -= 90; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { _finger.reset(); }

private:
    Ref<PolygonCollider2D> _collider;
    std::optional<int> _finger;
    Vec2 _pointerPosition{0, 0};
};

}  // namespace TL::World
