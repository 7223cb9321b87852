#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"

namespace Engine {

/// The objects that one animator moves: their rest pose, and the pose they are in.
class Rig final {
public:
    /// Takes what the objects hold now as the rest pose.
    Rig(Object& root, const AnimatorController& controller);

    /// Later poses blend away from the present one.
    void HoldForBlend();
    /// `weight` runs from 0, the held pose, to 1, the clip's alone. The hooks of switched objects run from here.
    void Show(const AnimatorController::Clip& clip, float time, float weight);

private:
    using Property = AnimatorController::Property;
    using Values = std::array<float, AnimatorController::PropertyCount>;

    struct Part {
        Ref<Object> object;
        std::bitset<AnimatorController::PropertyCount> animated;
        Vec2 restPosition{0, 0};
        Vec2 restScale{1, 1};
        float restRotation = 0;
        float restAlpha = 1;
        SpritePtr restSprite;
        /// The track values that give the rest pose.
        Values rest{};
        Values held{};
        Values shown{};

        bool Has(Property property) const { return animated[std::size_t(property)]; }
        float Shown(Property property) const { return shown[std::size_t(property)]; }
    };

    static Part Capture(Object& object);
    void Apply(const Part& part) const;

    const AnimatorController& _controller;
    std::vector<Part> _parts;
};

}  // namespace Engine
