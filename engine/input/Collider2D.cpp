/*
 * Lists created colliders in the app's shared state and, on each UpdateTriggers, tests every
 * trigger's world outline against the others. A trigger remembers what it touched last time, and
 * the difference becomes exit calls, then enter calls, on the handlers of its own object.
 */
#include "engine/input/Collider2D.h"

#include <cmath>

#include "engine/platform/Application.h"

namespace Engine {
namespace {

struct Colliders {
    std::vector<Ref<Collider2D>> all;
};

void Notify(const Collider2D& trigger, void (ITriggerHandler::*handle)(Collider2D&), Collider2D& other) {
    const auto& components = trigger.GetObject().Components();
    // Goes by index and reads the size each time, so a handler that adds components leaves no
    // stale iterator.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* handler = dynamic_cast<ITriggerHandler*>(components[i].get());
        if (handler && components[i]->IsActiveAndEnabled()) (handler->*handle)(other);
    }
}

}  // namespace

std::vector<Vec2> Collider2D::WorldOutline() const {
    const Matrix world = GetObject().WorldMatrix();
    std::vector<Vec2> outline = LocalOutline();
    // The offset is added before the transform, so it turns and scales with the object.
    for (Vec2& point : outline) point = TransformPoint(world, point + _offset);
    return outline;
}

Rect Collider2D::Bounds() const {
    return Rect::Enclosing(WorldOutline());
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    return PolygonContains(WorldOutline(), worldPoint);
}

void Collider2D::OnCreate() {
    App().Shared<Colliders>().all.emplace_back(this);
}

void Collider2D::UpdateTriggers() {
    auto& all = App().Shared<Colliders>().all;
    // Destroyed colliders leave the list here, once their refs have turned null.
    std::erase_if(all, [](const Ref<Collider2D>& collider) { return !collider; });
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->_isTrigger) all[i]->UpdateContacts(all);
    }
}

void Collider2D::UpdateContacts(const std::vector<Ref<Collider2D>>& all) {
    std::vector<Ref<Collider2D>> touching;
    // A disabled trigger finds nothing, so everything it was touching gets an exit.
    if (IsActiveAndEnabled()) {
        const std::vector<Vec2> outline = WorldOutline();
        for (const Ref<Collider2D>& other : all) {
            if (other == this || !other->IsActiveAndEnabled()) continue;
            if (PolygonsOverlap(outline, other->WorldOutline())) touching.push_back(other);
        }
    }
    // Stores the new contacts before any handler runs; the loops below use local lists.
    const auto before = std::exchange(_contacts, touching);
    for (const auto& other : before) {
        // A collider destroyed since the last update gets no exit, as there is nothing left to
        // pass.
        if (other && std::ranges::count(touching, other) == 0) Notify(*this, &ITriggerHandler::OnTriggerExit, *other);
    }
    for (const auto& other : touching) {
        if (std::ranges::count(before, other) == 0) Notify(*this, &ITriggerHandler::OnTriggerEnter, *other);
    }
}

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
    const Vec2 half = _size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> CircleCollider2D::LocalOutline() const {
    // The corners lie on the circle, so midway between two of them the outline reaches about 0.99
    // of the radius.
    constexpr int corners = 24;
    std::vector<Vec2> outline(corners);
    for (int i = 0; i < corners; ++i) {
        const float angle = glm::radians(360.f * float(i) / corners);
        outline[i] = Vec2(std::cos(angle), std::sin(angle)) * _radius;
    }
    return outline;
}

}  // namespace Engine
