/*
 * Walks the loaded scenes depth first, listing each renderer the camera shows with the transform,
 * depth, alpha and mask it inherits. Each listed renderer also makes a run, and a sorting group
 * folds the runs beneath it into one, so that outside the group its items move as a block. A last
 * sort orders the runs left at the top. The newest runs must cover the tail of the items without
 * gaps, since sorting rewrites that tail in place.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/Application.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

const Camera* CameraOf(const Canvas& canvas) {
    const Camera* own = canvas._worldCamera.Get();
    return own && own->IsActiveAndEnabled() ? own : Camera::Main();
}

}  // namespace

void DrawOrder::Collect(const Camera* camera) {
    _camera = camera;
    _items.clear();
    _runs.clear();
    _masks.clear();
    if (camera && camera->_cullingMask == 0) return;
    for (const auto& scene : App().Scenes().Loaded()) Visit(scene->Root(), {});
    SortRunsFrom(0);
}

// The role is kept per dynamic type, but being enabled is checked on each call. Later casts
// overrule earlier ones: a canvas is also a sorting group, so it must be tested after that.
DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
    if (!component.IsActiveAndEnabled()) return Role::None;
    const auto [entry, isNew] = _roles.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (isNew) {
        if (dynamic_cast<const Renderer*>(&component)) role = Role::Renderer;
        if (dynamic_cast<const SortingGroup*>(&component)) role = Role::SortingGroup;
        if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
        if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::CanvasGroup;
        if (dynamic_cast<const SpriteMask*>(&component)) role = Role::Mask;
    }
    return role;
}

void DrawOrder::Visit(const Object& object, Inheritance inherited) {
    if (!object.IsActive()) return;
    inherited.world *= object.LocalMatrix();
    inherited.depth += object._position.z;

    const SortingGroup* group = nullptr;
    const SpriteMask* mask = nullptr;
    bool isCanvas = false;
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::Canvas) {
            // Another camera's canvas hides its whole subtree, not just itself.
            if (CameraOf(static_cast<const Canvas&>(*component)) != _camera) return;
            isCanvas = inherited.isOnCanvas = true;
        }
        if (role == Role::Canvas || role == Role::SortingGroup)
            group = static_cast<const SortingGroup*>(component.get());
        if (role == Role::Mask) mask = static_cast<const SpriteMask*>(component.get());
        if (role == Role::CanvasGroup) {
            const auto& canvasGroup = static_cast<const CanvasGroup&>(*component);
            inherited.alpha *= std::clamp(canvasGroup._alpha, 0.f, 1.f);
            inherited.blocksRaycasts &= canvasGroup._blocksRaycasts;
        }
    }

    const std::size_t firstItem = _items.size(), firstRun = _runs.size();
    if (_camera ? (_camera->_cullingMask >> (object._layer & 31) & 1) != 0 : inherited.isOnCanvas) {
        for (const auto& component : object.Components()) {
            if (RoleOf(*component) != Role::Renderer) continue;
            auto& renderer = static_cast<Renderer&>(*component);
            _runs.push_back({renderer._sortingOrder, inherited.depth, _items.size(), 1});
            _items.push_back({&renderer, inherited});
        }
    }

    // Pushed after the object's own renderers are listed, so a mask affects only the children.
    if (mask && mask->_masksChildren) {
        _masks.push_back({mask, inherited.world, inherited.mask});
        inherited.mask = int(_masks.size()) - 1;
    }
    for (const auto& child : object.Children()) Visit(*child, inherited);

    if (!group || _items.size() == firstItem) return;
    // A canvas keeps the order of the hierarchy; other groups sort by order and depth.
    if (!isCanvas) SortRunsFrom(firstRun);
    // With 4 items before the group and 7 now, its runs give way to one that starts at 4 and
    // counts 3.
    _runs.resize(firstRun);
    _runs.push_back({group->_sortingOrder, inherited.depth, firstItem, _items.size() - firstItem});
}

void DrawOrder::SortRunsFrom(std::size_t firstRun) {
    const std::span runs = std::span(_runs).subspan(firstRun);
    // Lower order comes first, then greater depth, then the one found first, which settles ties.
    const auto key = [](const Run& run) { return std::tuple(run.order, -run.depth, run.first); };
    if (std::ranges::is_sorted(runs, {}, key)) return;
    std::ranges::sort(runs, {}, key);

    // These runs are the last of the items, which are now put in their order.
    _scratch.clear();
    for (const Run& run : runs) {
        const std::span items = std::span(_items).subspan(run.first, run.count);
        _scratch.insert(_scratch.end(), items.begin(), items.end());
    }
    // Each run's `first` is stale from here on, so callers must drop the runs or be finished with
    // them.
    std::ranges::copy_backward(_scratch, _items.end());
}

}  // namespace Engine
