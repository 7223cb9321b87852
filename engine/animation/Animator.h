#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class Animator;
class AssetLibrary;
class AnimatorController;
class JsonNode;

/// Code that runs with one state of an animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// Before the state's clip is chosen.
    virtual void OnStateEnter(Animator&) {}
    /// `normalisedTime` counts the clip's lengths since the state was entered.
    virtual void OnStateUpdate(Animator&, float /*normalisedTime*/) {}
    virtual void OnStateExit(Animator&) {}
};

/// Plays clips on its object and its descendants, as a controller directs. The controller "animations/NAME" is the
/// file `assets/animations/NAME.json`:
///
///     {"parameters": {"Wave": "trigger", "IsSpeaking": "bool", "Direction": "float"},
///      "initial": "Idle",
///      "states": {
///        "Idle": {"clip": "idle"},
///        "Wave": {"by": ["Direction"], "clips": [{"at": [-1], "clip": "wave-left"}, {"at": [1], "clip": "wave"}]}},
///      "transitions": [
///        {"to": "Wave", "trigger": "Wave", "blend": 0.1},
///        {"from": "Wave", "to": "Idle", "atEnd": true, "if": {"IsSpeaking": false}}],
///      "clips": {
///        "wave": {"length": 1, "loop": false, "ease": "InOutSine",
///                 "tracks": {"Body/Arm": {"rotation": [[0, 0], [0.5, 70, "OutBack"], [1, 0]]}},
///                 "events": [[0.5, "Waved"]]}}}
///
/// A state with "by" plays the clip whose "at" is nearest to those floats, and only a looping clip gives way
/// when they change; a state without a clip shows the rest pose, as a clip of one second. A transition without "from"
/// (a name or a list) leaves any state, the same one included. The first that fits is taken, and uses up its trigger;
/// further ones follow in the same frame, so triggers act in the order they were set. A trigger that nothing uses stays
/// set.
///
/// A key is [time, value], or [time, value, ease that leads to it]. Tracks are relative to the rest pose, which is
/// what the objects held when the animator was created: "x", "y" and "rotation" are added to it, and "scale",
/// "scaleX", "scaleY" and "alpha" (of the canvas group, else the renderer) multiply it. "active" (0 or 1) and "sprite"
/// (an address) step. What another clip animates and the playing one does not goes back to rest; what no clip
/// animates is left to code.
class Animator final : public Component {
public:
    /// `controller` is an address, or a controller from `ReadController`.
    explicit Animator(const std::string& controller);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    float _speed = 1;

    /// What the clips' event of that name calls.
    template <class Owner, class Function>
    void BindEvent(std::string name, Owner& owner, Function function) {
        BindEvent(std::move(name), Callback<>(owner, std::move(function)));
    }
    void BindEvent(std::string name, Callback<> callback);

    template <class T>
    T& AddBehaviour(std::string state) {
        return static_cast<T&>(AddBehaviour(std::move(state), std::make_unique<T>()));
    }

    /// A parameter that the controller lacks is logged as a warning.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Jumps to the start of a state, with no blend. An animator that is not running will start there.
    void Play(std::string_view state);
    /// An animator that is enabled again starts from its initial state, and keeps its parameters.
    const std::string& CurrentState() const;

    /// Throws `DataError`.
    static std::shared_ptr<AnimatorController> ReadController(const JsonNode& json);
    static void RegisterAssets(AssetLibrary& library);
    /// Run by `Application`.
    static void UpdateAll();
    /// Run by `Application` before drawing, for animators that were enabled or played after their turn.
    static void ShowFirstPoses();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;

    StateBehaviour& AddBehaviour(std::string state, std::unique_ptr<StateBehaviour> behaviour);

    std::unique_ptr<Playback> _playback;
};

}  // namespace Engine
