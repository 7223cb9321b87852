/*
 * Poses the objects that a controller's clips animate. The constructor makes one part for each
 * target path, in the same order, so a track's target index picks its part, and records the rest
 * pose. `Show` works out the track values of all parts and writes them to the objects;
 * `HoldForBlend` keeps the last values as the start of a blend. The controller is held by
 * reference and has to outlive the rig.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

namespace {

// Marks the sprite found at rest; real indexes start at 0.
constexpr float RestSprite = -1;

float* AlphaOf(const Object& object) {
    if (auto* group = object.Get<CanvasGroup>()) return &group->_alpha;
    auto* renderer = object.Get<Renderer>();
    return renderer ? &renderer->_color.a : nullptr;
}

SpritePtr* SpriteOf(const Object& object) {
    if (auto* renderer = object.Get<SpriteRenderer>()) return &renderer->_sprite;
    auto* image = object.Get<Image>();
    return image ? &image->_sprite : nullptr;
}

}  // namespace

Rig::Rig(Object& root, const AnimatorController& controller) : _controller(controller) {
    for (const std::string& path : controller._targets) {
        Object* object = root.Find(path);
        if (!object) Log::Warning("The animator on {} finds nothing at \"{}\".", root.Path(), path);
        _parts.push_back(object ? Capture(*object) : Part{});
    }
    // Gathered over all clips, so a property that the playing clip leaves alone still goes back to
    // rest, while one in no clip is not written.
    for (const auto& clip : controller._clips) {
        for (const auto& track : clip.tracks) _parts[track.target].animated.set(std::size_t(track.property));
    }
}

Rig::Part Rig::Capture(Object& object) {
    Part part{.object = object,
              .restPosition = object._position,
              .restScale = object._scale,
              .restRotation = object._rotation,
              .rest = {0, 0, 0, 1, 1, 1, 1, float(object.IsActiveSelf()), RestSprite}};
    if (const float* alpha = AlphaOf(object)) part.restAlpha = *alpha;
    if (const SpritePtr* sprite = SpriteOf(object)) part.restSprite = *sprite;
    part.held = part.shown = part.rest;
    return part;
}

// Copies what shows now, even halfway through a blend, so an interrupted blend goes on without a
// jump.
void Rig::HoldForBlend() {
    for (Part& part : _parts) part.held = part.shown;
}

void Rig::Show(const AnimatorController::Clip& clip, float time, float weight) {
    for (Part& part : _parts) part.shown = part.rest;
    for (const auto& track : clip.tracks) _parts[track.target].shown[std::size_t(track.property)] = track.ValueAt(time);

    for (Part& part : _parts) {
        // The properties from "active" on step, so they take no part in a blend.
        for (std::size_t i = 0; weight < 1 && i < std::size_t(Property::Active); ++i) {
            // Held 70, clip 0 and weight 0.25 give 52.5.
            part.shown[i] = glm::mix(part.held[i], part.shown[i], weight);
        }
        if (part.object) Apply(part);
    }
}

void Rig::Apply(const Part& part) const {
    using enum AnimatorController::Property;
    Object& object = *part.object;
    if (part.Has(X)) object._position.x = part.restPosition.x + part.Shown(X);
    if (part.Has(Y)) object._position.y = part.restPosition.y + part.Shown(Y);
    if (part.Has(Rotation)) object._rotation = part.restRotation + part.Shown(Rotation);

    // A rest scale of 2 with "scale" 1.5 and "scaleX" 0.5 gives x 1.5 and y 3.
    const Vec2 scale = part.restScale * part.Shown(Scale) * Vec2(part.Shown(ScaleX), part.Shown(ScaleY));
    if (part.Has(Scale) || part.Has(ScaleX)) object._scale.x = scale.x;
    if (part.Has(Scale) || part.Has(ScaleY)) object._scale.y = scale.y;

    if (float* alpha = part.Has(Alpha) ? AlphaOf(object) : nullptr) {
        *alpha = glm::clamp(part.restAlpha * part.Shown(Alpha), 0.f, 1.f);
    }
    if (SpritePtr* sprite = part.Has(Sprite) ? SpriteOf(object) : nullptr) {
        const float index = part.Shown(Sprite);
        *sprite = index == RestSprite ? part.restSprite : _controller._sprites[std::size_t(index)];
    }
    // Done last, so hooks that the switch runs find this object already posed, and only on a
    // change.
    const bool active = part.Shown(Active) > 0.5f;
    if (part.Has(Active) && active != object.IsActiveSelf()) object.SetActive(active);
}

}  // namespace Engine
