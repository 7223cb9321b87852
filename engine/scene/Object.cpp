/*
 * Keeps the object tree in order: ownership, activity, teardown and transforms. A parent owns its
 * children, so moving or removing one goes through Detach, which hands that ownership to the
 * caller. A change of activity first settles the flags down the subtree and then runs the
 * component hooks, which therefore see the new state. Destroy only queues an object; DestroyNow
 * ends it and leaves it with the scene tree, whose RunDestruction frees it.
 */
#include "engine/scene/Object.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

Object::Object(std::string name, Scene& scene, Object* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {}

Object::~Object() = default;

// --- Components

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // The hooks may use the object, so it is set before they run. The reference is to the
    // component, not to its slot, and survives a hook that attaches more.
    added._hostObject = this;
    added.RefreshLifeCycle();
    return added;
}

void Object::RemoveComponent(Component& component) {
    component.EndLifeCycle();
    std::erase_if(_components, [&](const auto& held) { return held.get() == &component; });
}

// --- Hierarchy

Object& Object::Create(std::string name, Vec2 position) {
    Object& child = CreateInactive(std::move(name), position);
    child.SetActive(true);
    return child;
}

Object& Object::CreateInactive(std::string name, Vec2 position) {
    Object& child = *_children.emplace_back(new Object(std::move(name), *_scene, this));
    child._position = {position, 0};
    child._layer = _layer;
    return child;
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // For "Body/Arm" slash is 4, so a child named Body searches for Arm. If that fails, a
        // later sibling of the same name is tried too.
        if (Object* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetParent(Object& parent, Keep keep) {
    if (!_parent) return;
    // The world transform is read first, since it depends on the old parent; Detach also needs
    // _parent to be the old one still.
    const Matrix world = WorldMatrix();
    const Vec3 position = WorldPosition();
    parent._children.push_back(Detach());
    _parent = &parent;
    MoveToScene(*parent._scene);

    const Matrix parentWorld = parent.WorldMatrix();
    if (keep == Keep::WorldTransform && glm::determinant(parentWorld) != 0) {
        const Matrix local = glm::inverse(parentWorld) * world;
        // A mirrored matrix has a negative determinant. The flip goes to x, so the y axis alone
        // gives the angle: an axis of (-1, 0) yields atan2(1, 0), or 90 degrees. Shear is lost.
        const Vec2 mirror{glm::determinant(local) < 0 ? -1 : 1, 1};
        _scale = mirror * Vec2(glm::length(Vec2(local[0])), glm::length(Vec2(local[1])));
        if (_scale.y != 0) _rotation = glm::degrees(std::atan2(-local[1].x, local[1].y));
        SetWorldPosition(position);
    }
    RefreshActivity();
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = std::ranges::find(_parent->_children, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Object::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) child->MoveToScene(scene);
}

/// Hooks may add, move and remove children, so a walk that runs them goes over a copy.
std::vector<Ref<Object>> Object::ChildrenNow() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

// --- Life cycle

void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    const bool wasActive = _active;
    RefreshFlags();
    if (_active != wasActive) RunHooks();
}

void Object::RefreshFlags() {
    const bool active = _activeSelf && !_ended && (!_parent || _parent->_active);
    // An unchanged flag leaves the descendants' flags as they are, so the walk stops here.
    if (std::exchange(_active, active) == active) return;
    for (const auto& child : _children) child->RefreshFlags();
}

void Object::RunHooks() {
    // By index, because a hook may attach a component and move the vector's storage.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshLifeCycle();
    for (const Ref<Object>& child : ChildrenNow()) child->RunHooks();
}

void Object::Destroy() {
    App().Scenes()._doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    if (_ended || !_parent) return;
    // Set first, so that the flags turn off whatever the own switch says and a hook that calls
    // this again returns at once.
    _ended = true;
    RefreshActivity();
    EndComponents();
    App().Scenes()._detachedObjects.push_back(Detach());
    _parent = nullptr;
}

void Object::EndComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->EndLifeCycle();
    for (const Ref<Object>& child : ChildrenNow()) child->EndComponents();
}

// --- Geometry

Rect Object::LocalRect() const {
    Vec2 size = _layout.size;
    if (_parent && _layout.anchorMin != _layout.anchorMax) {
        // In a parent 800 wide, Fill with an inset of 10 gives -20 + 800 * 1 = 780, from -390 to
        // 390 about a centred pivot.
        size += _parent->LocalRect().Size() * (_layout.anchorMax - _layout.anchorMin);
    }
    return {-size * _layout.pivot, size * (1.f - _layout.pivot)};
}

Vec2 Object::AnchorPoint() const {
    if (!_parent) return {0, 0};
    return _parent->LocalRect().At(glm::mix(_layout.anchorMin, _layout.anchorMax, _layout.pivot));
}

Matrix Object::LocalMatrix() const {
    return MakeTransform(AnchorPoint() + Vec2(_position), _rotation, _scale);
}

Matrix Object::WorldMatrix() const {
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::WorldPosition() const {
    float depth = 0;
    for (const Object* object = this; object; object = object->_parent) depth += object->_position.z;
    return {ToWorld({0, 0}), depth};
}

void Object::SetWorldPosition(Vec3 position) {
    SetWorldPosition(Vec2(position));
    // The stored depth is relative: 7 under a parent at 5 is kept as 2.
    _position.z = position.z - (_parent ? _parent->WorldPosition().z : 0);
}

void Object::SetWorldPosition(Vec2 position) {
    _position = {_parent ? _parent->ToLocal(position) - AnchorPoint() : position, _position.z};
}

}  // namespace Engine
