#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// Points of a rectangle, as shares of its size.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// An object's rectangle within its parent's. It spans the two anchors, grown by `size`. Objects outside the UI keep
/// the default, a point.
struct Layout {
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 size{0, 0};
    /// The point of the rectangle that lies at the object's position, and about which it turns and scales.
    Vec2 pivot = Anchor::Centre;

    static Layout At(Vec2 anchor, Vec2 size) { return {anchor, anchor, size}; }
    static Layout Fill(Vec2 inset = {0, 0}) { return {Anchor::BottomLeft, Anchor::TopRight, inset * -2.f}; }
};

/// A node of a scene: a name, a transform, a rectangle, components and children.
class Object final : public Referable {
public:
    ~Object() override;

    std::string _name;
    std::string _tag;
    /// Cameras can leave layers out.
    int _layer = 0;

    /// Relative to the parent; in the UI, to the anchor.
    Vec3 _position{0, 0, 0};
    float _rotation = 0;
    Vec2 _scale{1, 1};
    Layout _layout;

    // --- Components

    /// On an active object the component is created and enabled before this returns, so wire objects while inactive.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at this object, then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Looks at this object, then downwards in hierarchy order, inactive objects included.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Every `T` on this object and below it, in hierarchy order, inactive objects included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // --- Hierarchy

    Object& Create(std::string name, Vec2 position = {0, 0});
    /// A child that waits for `SetActive(true)`.
    Object& CreateInactive(std::string name, Vec2 position = {0, 0});

    Scene& GetScene() const { return *_scene; }
    /// Null only for a scene's root.
    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    /// The descendant at a path such as "Body/Arm"; the empty path is this object.
    Object* Find(std::string_view path);
    /// The names from the scene down to this object, joined by slashes.
    std::string Path() const;

    enum class Keep { WorldTransform, LocalTransform };
    /// Becomes the last child of `parent`.
    void SetParent(Object& parent, Keep keep = Keep::WorldTransform);
    /// An index past the end makes it the last child.
    void SetSiblingIndex(std::size_t index);

    // --- Life cycle

    /// Runs the hooks of this object and its descendants at once, in hierarchy order.
    void SetActive(bool active);
    /// The object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, as is everything above it, in an activated scene.
    bool IsActive() const { return _active; }

    /// Removes the object and its descendants at the end of the frame.
    void Destroy();
    /// Disables it and takes it out of the hierarchy now; the memory still goes at the end of the frame.
    void DestroyNow();

    // --- Geometry

    /// The rectangle in the object's own space, around its pivot.
    Rect LocalRect() const;
    Matrix LocalMatrix() const;
    Matrix WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    /// Keeps the depth.
    void SetWorldPosition(Vec2 position);
    Vec2 ToWorld(Vec2 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return InverseTransformPoint(WorldMatrix(), worldPoint); }

private:
    friend class Scene;
    friend class SceneTree;

    Object(std::string name, Scene& scene, Object* parent);

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto& child : _children) child->Collect(all);
    }

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RemoveComponent(Component& component);
    Vec2 AnchorPoint() const;
    void MoveToScene(Scene& scene);
    void RefreshActivity();
    void RefreshFlags();
    void RunHooks();
    void EndComponents();
    std::vector<Ref<Object>> ChildrenNow() const;

    Scene* _scene;
    Object* _parent;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _activeSelf = false;
    bool _active = false;
    bool _ended = false;
};

}  // namespace Engine
