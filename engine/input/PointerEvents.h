#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace Engine {

struct PointerEvent {
    Touch touch;
    /// The touch as the main camera sees it. Canvases lie in the world too.
    Vec2 worldPosition{0, 0};
};

/// For a component that takes presses on its object's images or colliders, or on those of its descendants. The
/// nearest object with a running handler, from the one that was hit upwards, gets all the events of that finger.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Every later frame until the finger lifts, wherever it is.
    virtual void OnPointerHeld(const PointerEvent&) {}
    /// Wherever the finger lifts, when the touch is cancelled, and when a drag handler takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

/// For a component, such as a scroll view, that takes a finger over from whatever it pressed once it has moved a way.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

struct RaycastHit {
    Ref<Object> object;
    /// An image on a canvas, not a collider.
    bool isUI = false;
};

/// Turns touches into pointer events.
class PointerEvents final {
public:
    /// All that lies under a screen point, front first: images that are raycast targets, then colliders by depth
    /// and, at equal depth, the later in the hierarchy first.
    std::vector<RaycastHit> Raycast(Vec2 screenPoint) const;

    /// What a press here would land on: the front image, or the front collider that has a handler. Colliders
    /// without one let presses through.
    Object* ObjectAt(Vec2 screenPoint) const;
    /// The object whose pointer handlers would hear a press here.
    Object* HandlerAt(Vec2 screenPoint) const;

    /// Run by `Application`.
    void Dispatch(const Input& input);

private:
    struct Press {
        int finger = 0;
        Vec2 start{0, 0};
        Ref<Object> handler;
        Ref<Object> dragHandler;
        bool isDragging = false;
    };

    void Begin(const PointerEvent& event);
    static void Continue(Press& press, const PointerEvent& event);
    void End(const Press& press, const PointerEvent& event) const;

    std::vector<Press> _presses;
};

}  // namespace Engine
