#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/render/Sprite.h"

namespace Engine {

class JsonNode;

/// A controller file (see `Animator`) with every name resolved to an index. Its animators share it.
class AnimatorController final : public DataAsset {
public:
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active, Sprite };
    static constexpr std::size_t PropertyCount = 9;

    struct Key {
        float time = 0;
        /// In a sprite track, an index into `_sprites`.
        float value = 0;
        Ease ease = Ease::Linear;
    };

    struct Track {
        std::size_t target = 0;
        Property property = Property::X;
        /// At least one, in order of time.
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };

    struct ClipEvent {
        float time = 0;
        std::string name;
    };

    struct Clip {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<Track> tracks;
        /// In order of time.
        std::vector<ClipEvent> events;
    };

    struct Parameter {
        enum class Kind { Trigger, Bool, Float };
        std::string name;
        Kind kind = Kind::Trigger;
    };

    struct State {
        struct Choice {
            std::vector<float> at;
            std::size_t clip = 0;
        };
        std::string name;
        std::vector<std::size_t> by;
        /// At least one.
        std::vector<Choice> choices;
    };

    struct Transition {
        /// Empty leaves any state.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::optional<std::size_t> trigger;
        std::vector<std::pair<std::size_t, bool>> conditions;
        bool atEnd = false;
        float blend = 0;
    };

    /// Throws `DataError`.
    explicit AnimatorController(const JsonNode& json);

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<Parameter> _parameters;
    /// The paths of the objects that any clip animates.
    std::vector<std::string> _targets;
    std::vector<SpritePtr> _sprites;
    /// The first is the rest pose.
    std::vector<Clip> _clips{Clip{}};
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::size_t _initial = 0;

private:
    Clip ReadClip(std::string name, const JsonNode& json);
    std::vector<Key> ReadKeys(const JsonNode& json, Property property, Ease clipEase);
    State ReadState(std::string name, const JsonNode& json) const;
    Transition ReadTransition(const JsonNode& json) const;
    std::size_t RequireParameter(const std::string& name, Parameter::Kind kind, const JsonNode& place) const;
};

}  // namespace Engine
