/*
 * Moves content along one axis as a finger drags it, then lets it glide and spring back when the
 * finger is gone. `Measure` gives the place and the scrollable range that the other methods work
 * from. Drag events move the content directly and keep a smoothed velocity, which `OnUpdate`
 * spends once no finger holds the view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/platform/Application.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

// Rates of decay, per second.
constexpr float GlideFriction = 3;
// Much higher than the glide's, so content flung past its end soon stops.
constexpr float OvershootFriction = 30;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 20;
/// The share of a finger's movement that content past its end follows.
constexpr float OvershootGive = 0.3f;
constexpr float RestingSpeed = 5;

// The share of a quantity left after this frame. Two half-length frames multiply to the same share
// as one whole frame, so motion does not depend on the frame rate.
float Remaining(float rate) {
    return std::exp(-rate * App().DeltaTime());
}

}  // namespace

ScrollView::Extent ScrollView::Measure(Axis axis) const {
    if (!_content) return {};
    const int i = int(axis);
    const Rect view = View().LocalRect();
    const Rect content = _content->LocalRect().Transformed(_content->LocalMatrix());
    const float range = content.Size()[i] - view.Size()[i];
    // A view from 0 to 400 with content 1000 long starting at -150 gives an offset of 150 in a
    // range of 600. Content that fits, or is not set, gives zeros, which the callers take as
    // nothing to scroll.
    return range > 0 ? Extent{view.min[i] - content.min[i], range} : Extent{};
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const Extent extent = Measure(axis);
    return extent.range > 0 ? extent.offset / extent.range : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const Extent extent = Measure(axis);
    // Moves by the difference between the present offset and the wanted one: from 150 to half of
    // 600 is -150.
    if (_content) _content->_position[int(axis)] += extent.offset - position * extent.range;
    _velocity = 0;
}

float ScrollView::Along(const PointerEvent& event) const {
    return View().ToLocal(event.worldPosition)[int(_axis)];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the view until it lifts; others are ignored.
    if (_finger) return;
    _finger = event.touch.finger;
    _lastFingerPlace = Along(event);
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Extent extent = Measure(_axis);
    // A range above 0 also proves that `_content` is set, which the code below relies on.
    if (_finger != event.touch.finger || extent.range == 0) return;
    const float place = Along(event);
    const float step = (place - std::exchange(_lastFingerPlace, place)) * (extent.Overshoot() == 0 ? 1 : OvershootGive);
    _content->_position[int(_axis)] += step;
    // Averages out uneven finger steps: at 60 frames a second the old velocity keeps about 72 % of
    // the weight. A frame of no duration would divide by zero.
    if (App().DeltaTime() > 0) _velocity = glm::mix(step / App().DeltaTime(), _velocity, Remaining(VelocitySmoothing));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger == event.touch.finger) _finger.reset();
}

void ScrollView::OnUpdate() {
    const Extent extent = Measure(_axis);
    if (_finger || extent.range == 0) return;
    const float overshoot = extent.Overshoot();
    _velocity *= Remaining(overshoot == 0 ? GlideFriction : OvershootFriction);
    if (std::abs(_velocity) < RestingSpeed) _velocity = 0;
    // The spring takes back a share of the overshoot, about 18 % a frame at 60 frames a second, so
    // the return slows as it nears the end.
    _content->_position[int(_axis)] += _velocity * App().DeltaTime() + overshoot * (1 - Remaining(SpringRate));
}

void ScrollView::OnDisable() {
    // A finger left set here would make `OnBeginDrag` refuse every later one.
    _finger.reset();
    _velocity = 0;
}

ScrollView& AddScrollView(Object& parent, std::string name, Axis axis, float spacing, float padding) {
    // The cover is clear but takes presses, so a drag can also start between the items.
    Object& view = AddCover(parent, std::move(name)).GetObject();
    view.Add<SpriteMask>();

    Object& content = view.Create("Content");
    // The content spans the view across the axis and is pinned to its start along it; the
    // `LayoutGroup` sets the length.
    content._layout = axis == Axis::Horizontal ? Layout{Anchor::BottomLeft, Anchor::TopLeft, {0, 0}, Anchor::Left}
                                               : Layout{Anchor::TopLeft, Anchor::TopRight, {0, 0}, Anchor::Top};
    auto& layout = content.Add<LayoutGroup>();
    layout._axis = axis;
    layout._spacing = spacing;
    layout._padding = padding;

    auto& scrollView = view.Add<ScrollView>();
    scrollView._content = content;
    scrollView._axis = axis;
    return scrollView;
}

}  // namespace Engine
