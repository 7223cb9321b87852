#pragma once

#include <optional>

#include "engine/input/PointerEvents.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Slides its content along one axis under a finger. The content glides on after a flick, and springs back when it is
/// pulled past an end. Content that fits in the view stays where it is.
class ScrollView final : public Component, public IDragHandler {
public:
    /// A child of the view.
    Ref<Object> _content;
    /// The view; null makes it this object.
    Ref<Object> _viewport;
    Axis _axis = Axis::Horizontal;

    Object& View() const { return _viewport ? *_viewport : GetObject(); }
    /// 0 shows the content's left or bottom end, and 1 its right or top end.
    float NormalizedPosition(Axis axis) const;
    /// Also ends a glide.
    void SetNormalizedPosition(Axis axis, float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// In the view's units: how much of the content lies before the view, and how much does not fit in it.
    struct Extent {
        float offset = 0;
        float range = 0;

        float Overshoot() const { return offset - std::clamp(offset, 0.f, range); }
    };

    Extent Measure(Axis axis) const;
    float Along(const PointerEvent& event) const;

    std::optional<int> _finger;
    float _lastFingerPlace = 0;
    float _velocity = 0;
};

/// A child of `parent` that clips and scrolls its own child "Content", which has a `LayoutGroup` to lay out what is put
/// in it. Give the view a rectangle through its object's `_layout`.
ScrollView& AddScrollView(Object& parent, std::string name, Axis axis, float spacing = 0, float padding = 0);

}  // namespace Engine
