/*
 * Fits canvases to camera views and finds the images under a screen point. Enabling a canvas
 * registers it, which is how `FitAll` finds it. `Raycast` fits them all first, so that it tests
 * current places, then goes through what each camera draws in reverse order. An image is hit when
 * the point lies in its rectangle, in every mask around it and, with a `VisibleHitTest`, in its
 * sprite's outline.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Reversed.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Running.h"
#include "engine/ui/Image.h"
#include "engine/ui/VisibleHitTest.h"

namespace Engine {

namespace {

constexpr Vec2 SmallestCanvas{1440, 1080};

bool Covers(const Rect& area, const Matrix& world, Vec2 worldPoint) {
    // A world matrix with a scale of 0 has no inverse, so such an area covers nothing.
    return glm::determinant(world) != 0 && area.Contains(InverseTransformPoint(world, worldPoint));
}

bool Covers(const SpriteMask& mask, const Matrix& world, Vec2 worldPoint) {
    const Rect area = mask.GetObject().LocalRect();
    // A mask whose rectangle has no size is measured by its sprite instead.
    return Covers(area.Size() == Vec2(0) && mask._sprite ? mask._sprite->_bounds : area, world, worldPoint);
}

bool TakesPress(const DrawOrder& order, const DrawOrder::Item& item, Vec2 worldPoint) {
    const auto* image = dynamic_cast<const Image*>(item.renderer);
    if (!image || !image->_raycastTarget || !item.inherited.blocksRaycasts) return false;
    // Masks are linked by index from the innermost outwards, and one that misses the point is
    // enough to refuse the press.
    for (int i = item.inherited.mask; i != DrawOrder::NoMask; i = order.Masks()[i].outer) {
        if (!Covers(*order.Masks()[i].mask, order.Masks()[i].world, worldPoint)) return false;
    }
    const Rect area = image->GetObject().LocalRect();
    if (!Covers(area, item.inherited.world, worldPoint)) return false;
    if (!image->_sprite || !image->GetObject().Get<VisibleHitTest>()) return true;
    // The outline is in the sprite's own units, so the point is carried over as a share of the
    // rectangle: 50 into a width of 200 is 0.25, and lands a quarter of the way across the
    // sprite's bounds.
    const Vec2 share = (InverseTransformPoint(item.inherited.world, worldPoint) - area.min) / area.Size();
    return PolygonContains(image->_sprite->_outline, image->_sprite->_bounds.At(share));
}

}  // namespace

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : Running<Canvas>::All()) canvas->Fit();
}

std::vector<Object*> Canvas::Raycast(Vec2 screenPoint) {
    FitAll();
    std::vector<Object*> hits;
    auto& order = App().Shared<DrawOrder>();
    const auto castThrough = [&](const Camera* camera) {
        const Vec2 point = (camera ? camera->View() : Camera::MainView()).At(screenPoint / App().ScreenSize());
        order.Collect(camera);
        for (const DrawOrder::Item& item : Reversed(order.Items())) {
            if (TakesPress(order, item, point)) hits.push_back(&item.renderer->GetObject());
        }
    };
    for (const Ref<Camera>& camera : Reversed(Running<Camera>::All())) castThrough(camera.Get());
    if (!Camera::Main()) castThrough(nullptr);
    return hits;
}

void Canvas::OnEnable() {
    Running<Canvas>::Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Running<Canvas>::Remove(*this);
}

void Canvas::Fit() const {
    const Rect view = _worldCamera && _worldCamera->IsActiveAndEnabled() ? _worldCamera->View() : Camera::MainView();
    // The tighter direction decides how much of the world one canvas unit takes. A view of 16 by 9
    // gives 0.0111 and 0.0083, so the canvas becomes 1920 by 1080; a view of 9 by 16 gives 1440 by
    // 2560.
    const Vec2 room = view.Size() / SmallestCanvas;
    const float unit = std::min(room.x, room.y);
    // A view without area leaves the canvas as it was, and avoids a division by zero.
    if (unit <= 0) return;

    Object& object = GetObject();
    const Matrix above = object.Parent() ? object.Parent()->WorldMatrix() : Matrix(1);
    // The lengths of the parent's axes are its scale, which is divided out below so that the
    // canvas fills the view under a scaled parent too.
    const Vec2 scaleAbove{glm::length(Vec2(above[0])), glm::length(Vec2(above[1]))};
    object._layout = {.size = view.Size() / unit};
    object._scale = unit / glm::max(scaleAbove, 1e-6f);
    object.SetWorldPosition(view.Centre());
}

}  // namespace Engine
