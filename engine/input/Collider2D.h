#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

/// A shape in the world that can be pressed, and that triggers notice.
class Collider2D : public Component {
public:
    Vec2 _offset{0, 0};
    /// A trigger tells its object's `ITriggerHandler`s about the other colliders that enter and leave it.
    bool _isTrigger = false;

    std::vector<Vec2> WorldOutline() const;
    /// The axis-aligned box around it in the world.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    /// Run by `Application`, once a frame.
    static void UpdateTriggers();

protected:
    virtual std::vector<Vec2> LocalOutline() const = 0;
    void OnCreate() override;

private:
    void UpdateContacts(const std::vector<Ref<Collider2D>>& all);

    std::vector<Ref<Collider2D>> _contacts;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 _size{1, 1};

protected:
    std::vector<Vec2> LocalOutline() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float _radius = 0.5f;

protected:
    std::vector<Vec2> LocalOutline() const override;
};

class PolygonCollider2D final : public Collider2D {
public:
    std::vector<Vec2> _points;

protected:
    std::vector<Vec2> LocalOutline() const override { return _points; }
};

class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Collider2D& other) = 0;
    /// Also when `other` is disabled, but not when it is destroyed.
    virtual void OnTriggerExit(Collider2D& other) = 0;

protected:
    ~ITriggerHandler() = default;
};

}  // namespace Engine
