/*
 * Each touch of a frame is matched by its finger to a remembered press, which opens when the touch
 * begins and closes when it is over. The press settles at its start which object hears the pointer
 * handlers and which the drag handlers, by walking up from the front hit; later frames send to
 * these two wherever the finger goes. The hit test behind this joins canvas images and world
 * colliders into one list.
 */
#include "engine/input/PointerEvents.h"

#include "engine/input/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// A small child's tap wanders, so a drag begins only after this share of the screen's height.
constexpr float DragThreshold = 0.025f;

// Dividing by the screen's size makes the point a share of the screen: (480, 270) on a 1920 by
// 1080 screen becomes (0.25, 0.25).
Vec2 ToWorld(Vec2 screenPoint) {
    return Camera::MainView().At(screenPoint / App().ScreenSize());
}

template <class Handler>
Handler* AsRunning(Component& component) {
    // The handler interfaces are no relatives of `Component`, so the cast goes across to them, and
    // gives null for a component that does not implement `Handler`.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* FindHandlerUpwards(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsRunning<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    // A handler may destroy the object or change its components, so both are looked at again
    // before each step. An iterator held across the call could dangle. A null object hears
    // nothing.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsRunning<Handler>(*object->Components()[i])) (handler->*handle)(event);
    }
}

}  // namespace

std::vector<RaycastHit> PointerEvents::Raycast(Vec2 screenPoint) const {
    std::vector<RaycastHit> hits;
    for (Object* object : Canvas::Raycast(screenPoint)) hits.push_back({object, true});
    const auto images = std::ssize(hits);

    const Vec2 worldPoint = ToWorld(screenPoint);
    for (const Collider2D* collider : App().Scenes().FindAll<Collider2D>()) {
        if (collider->IsActiveAndEnabled() && collider->Contains(worldPoint)) hits.push_back({collider->GetObject()});
    }
    // The stable sort keeps this reversed order among equals: A, B, C found at depths 2, 1, 1 come
    // out as C, B, A. The images before them keep their places.
    std::reverse(hits.begin() + images, hits.end());
    std::ranges::stable_sort(hits.begin() + images, hits.end(), {},
                             [](const RaycastHit& hit) { return hit.object->WorldPosition().z; });
    return hits;
}

Object* PointerEvents::ObjectAt(Vec2 screenPoint) const {
    for (const RaycastHit& hit : Raycast(screenPoint)) {
        if (hit.isUI || FindHandlerUpwards<IPointerHandler>(hit.object.Get())) return hit.object.Get();
    }
    return nullptr;
}

Object* PointerEvents::HandlerAt(Vec2 screenPoint) const {
    // A front image with no handler on it or above it gives null, even when a collider behind it
    // has one.
    return FindHandlerUpwards<IPointerHandler>(ObjectAt(screenPoint));
}

void PointerEvents::Dispatch(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        const PointerEvent event{touch, ToWorld(touch.position)};
        const auto press = std::ranges::find(_presses, touch.finger, &Press::finger);
        if (press == _presses.end()) {
            if (touch.phase == Touch::Phase::Began) Begin(event);
        } else if (touch.IsOver()) {
            End(*press, event);
            _presses.erase(press);
        } else {
            Continue(*press, event);
        }
    }
}

void PointerEvents::Begin(const PointerEvent& event) {
    Object* hit = ObjectAt(event.touch.position);
    _presses.push_back({.finger = event.touch.finger,
                        .start = event.touch.position,
                        .handler = FindHandlerUpwards<IPointerHandler>(hit),
                        .dragHandler = FindHandlerUpwards<IDragHandler>(hit)});
    Send(_presses.back().handler, &IPointerHandler::OnPointerDown, event);
}

void PointerEvents::Continue(Press& press, const PointerEvent& event) {
    // On a screen 1080 pixels high this is 27 pixels, measured straight from where the press began
    // and not along the finger's path.
    const bool hasMoved = glm::distance(event.touch.position, press.start) > DragThreshold * App().ScreenSize().y;
    if (press.dragHandler && !press.isDragging && hasMoved) {
        press.isDragging = true;
        if (press.handler != press.dragHandler) {
            // With its handler null, the press sends no more held, up or click events to the
            // object that loses the finger.
            Send(std::exchange(press.handler, nullptr), &IPointerHandler::OnPointerUp, event);
        }
        Send(press.dragHandler, &IDragHandler::OnBeginDrag, event);
    }
    if (press.isDragging) Send(press.dragHandler, &IDragHandler::OnDrag, event);
    Send(press.handler, &IPointerHandler::OnPointerHeld, event);
}

void PointerEvents::End(const Press& press, const PointerEvent& event) const {
    // Settled before `OnPointerUp` is sent, since that handler may move or destroy what lies under
    // the finger. A handler that also drags keeps its press, so the test for dragging is what
    // denies it a click.
    const bool isClick = press.handler && !press.isDragging && event.touch.phase == Touch::Phase::Ended &&
                         HandlerAt(event.touch.position) == press.handler.Get();
    Send(press.handler, &IPointerHandler::OnPointerUp, event);
    if (isClick) Send(press.handler, &IPointerHandler::OnPointerClick, event);
    if (press.isDragging) Send(press.dragHandler, &IDragHandler::OnEndDrag, event);
}

}  // namespace Engine
