/*
 * Plays the clips of a controller's states on a rig, moving between states by triggers, conditions
 * and clip ends. The setters only record what is wanted; UpdateAll then takes the active animators
 * one by one through entering the start state if need be, taking transitions, advancing the clip
 * with its events and behaviours, and showing the pose. ShowFirstPoses follows, for animators that
 * were enabled or entered a state after their turn.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/animation/Rig.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/storage/JsonNode.h"

namespace Engine {

namespace {

/// Every animator that has been created, oldest first.
struct Animators {
    std::vector<Ref<Animator>> all;
};

/// Frame lengths that should add up to a clip's length can fall a rounding error short of it.
constexpr float Slack = 1e-4f;
// In seconds, for a looping state that swaps one of its clips for another.
constexpr float ClipChangeBlend = 0.1f;
/// Ends a ring of transitions that always fit.
constexpr int MostTransitionsAtOnce = 16;

}  // namespace

/// Behaviours, events and the hooks of switched objects may do anything to the animator. Whatever starts a state or
/// stops the animator changes `visit`, and work that was under way for the old visit is dropped.
struct Animator::Playback {
    using Clip = AnimatorController::Clip;
    using Transition = AnimatorController::Transition;

    Playback(Animator& owner, std::shared_ptr<const AnimatorController> shared)
        : animator(owner),
          controller(std::move(shared)),
          values(controller->_parameters.size()),
          state(controller->_initial) {}

    std::optional<std::size_t> Parameter(std::string_view name) const {
        const auto index = controller->FindParameter(name);
        if (!index) Log::Warning("The animator on {} has no parameter \"{}\".", animator.GetObject().Path(), name);
        return index;
    }

    /// Calls the behaviours of the current state; false when one of them ended this visit.
    template <class Call>
    bool TellBehaviours(Call call) {
        const auto began = visit;
        for (std::size_t i = 0; i < behaviours.size() && visit == began; ++i) {
            if (behaviours[i].first == state) call(*behaviours[i].second);
        }
        return visit == began;
    }

    // Picks the choice whose point lies nearest to the current floats. With choices at 0 and 2 and
    // a value of 0.8, the squared distances are 0.64 and 1.44, so the first wins; on a tie the
    // earlier one does. A state needs at least one choice, because the result is dereferenced.
    const Clip& NearestClip() const {
        const auto& current = controller->_states[state];
        const auto distance = [&](const AnimatorController::State::Choice& choice) {
            float sum = 0;
            for (std::size_t i = 0; i < choice.at.size(); ++i)
                sum += std::pow(choice.at[i] - values[current.by[i]], 2.f);
            return sum;
        };
        return controller->_clips[std::ranges::min_element(current.choices, {}, distance)->clip];
    }

    void BeginBlend(float seconds) {
        rig->HoldForBlend();
        blendLength = seconds;
        blendTime = 0;
    }

    // Counting the visit up first stops the work of the old one. Behaviours hear of the exit while
    // `state` still names the old state, and `entered` is cleared before that, so a Play from
    // within OnStateExit does not repeat the exit; the newer entry stands and this one returns.
    void Enter(std::size_t next, float blend) {
        ++visit;
        if (std::exchange(entered, false) && !TellBehaviours([&](auto& each) { each.OnStateExit(animator); })) return;

        state = next;
        entered = true;
        needsPose = true;
        time = 0;
        laps = 0;
        nextEvent = 0;
        // Before the first pose there is nothing to blend from.
        BeginBlend(hasPosed ? blend : 0);
        // The clip is chosen last, so floats that OnStateEnter sets already count.
        if (TellBehaviours([&](auto& each) { each.OnStateEnter(animator); })) clip = &NearestClip();
    }

    // An empty `from` fits every state, and a condition only asks whether the value is nonzero.
    // Advance holds the time at the clip's full length for a turn, which lets `atEnd` succeed on a
    // loop too.
    bool Fits(const Transition& transition) const {
        return (transition.from.empty() || std::ranges::count(transition.from, state) > 0) &&
               (!transition.atEnd || time >= clip->length) &&
               std::ranges::all_of(transition.conditions,
                                   [&](const auto& wanted) { return (values[wanted.first] != 0) == wanted.second; });
    }

    // Finds the oldest set trigger that has a fitting transition, then the first transition in the
    // controller's order that has either that trigger or none. A trigger that fits nothing yet
    // stays set and does not block a newer one.
    const Transition* NextTransition() const {
        const auto& all = controller->_transitions;
        const auto oldest = std::ranges::find_if(triggers, [&](std::size_t trigger) {
            return std::ranges::any_of(all, [&](const auto& each) { return each.trigger == trigger && Fits(each); });
        });
        const auto found = std::ranges::find_if(all, [&](const Transition& each) {
            return (!each.trigger || (oldest != triggers.end() && each.trigger == *oldest)) && Fits(each);
        });
        return found == all.end() ? nullptr : &*found;
    }

    void TakeTransitions() {
        for (int taken = 0; entered && taken < MostTransitionsAtOnce; ++taken) {
            const Transition* transition = NextTransition();
            if (!transition) return;
            // The trigger is spent before the entry, so that one set again by a behaviour there
            // survives.
            if (transition->trigger) std::erase(triggers, *transition->trigger);
            Enter(transition->to, transition->blend);
        }
    }

    /// A looping state, such as a walk, changes clip with its floats and keeps its stride.
    void FollowFloats() {
        const Clip& nearest = NearestClip();
        if (!clip->loop || &nearest == clip) return;
        // At 0.5 of a clip of length 1, a change to one of length 0.8 continues at 0.4.
        time *= nearest.length / clip->length;
        clip = &nearest;
        // Events before the new time count as past. The count serves as an index, so events must
        // be sorted by time.
        nextEvent = std::ranges::count_if(clip->events, [&](const auto& event) { return event.time < time; });
        BeginBlend(ClipChangeBlend);
    }

    /// False when a handler ended this visit.
    bool FireEvents() {
        const auto began = visit;
        // The visit is tested first, since after a change of state `clip` and `nextEvent` belong
        // to the new one.
        while (visit == began && nextEvent < clip->events.size() && clip->events[nextEvent].time <= time + Slack) {
            const auto bound = events.find(clip->events[nextEvent++].name);
            if (bound != events.end()) bound->second.Raise();
        }
        return visit == began;
    }

    void Advance(float seconds) {
        FollowFloats();
        // With a length of 1, a time of 0.95 and a step of 0.1, the surplus is 0.05: the time
        // stops at 1, and the wrap below turns it into 0.05 of the next lap.
        const float surplus = time + seconds - clip->length;
        time = surplus >= -Slack ? clip->length : time + seconds;
        blendTime += seconds;

        const auto began = visit;
        const float normalisedTime = float(laps) + time / clip->length;
        if (FireEvents()) TellBehaviours([&](auto& each) { each.OnStateUpdate(animator, normalisedTime); });
        TakeTransitions();

        // A loop wraps only now, when the events and transitions at its end have had their turn.
        if (visit == began && clip->loop && time >= clip->length) {
            // A surplus within the slack can be slightly negative and starts the lap at 0.
            time = std::fmod(std::max(surplus, 0.f), clip->length);
            nextEvent = 0;
            ++laps;
        }
    }

    void Update(float seconds) {
        if (!entered) Enter(state, 0);
        TakeTransitions();
        // Zero seconds, as from ShowFirstPoses, still show a pose but fire no clip events.
        if (entered && seconds > 0) Advance(seconds);
        if (!entered) return;

        needsPose = false;
        hasPosed = true;
        rig->Show(*clip, time, blendTime < blendLength ? ApplyEase(Ease::InOutSine, blendTime / blendLength) : 1);
    }

    // The behaviours get no OnStateExit here, and values and set triggers are kept.
    void Rewind() {
        ++visit;
        state = controller->_initial;
        entered = false;
        hasPosed = false;
    }

    Animator& animator;
    std::shared_ptr<const AnimatorController> controller;
    // Filled in OnCreate; nothing can be blended or shown before that.
    std::optional<Rig> rig;
    std::map<std::string, Event<>, std::less<>> events;
    std::vector<std::pair<std::size_t, std::unique_ptr<StateBehaviour>>> behaviours;

    // One for each parameter, starting at 0; a bool is stored as 1 or 0.
    std::vector<float> values;
    /// Those that are set, oldest first.
    std::vector<std::size_t> triggers;

    std::size_t state;
    std::uint64_t visit = 0;
    /// False while `state` is only the one to start from.
    bool entered = false;
    bool needsPose = false;
    bool hasPosed = false;
    // Points into the controller, which the shared pointer above keeps alive.
    const Clip* clip = nullptr;
    float time = 0;
    int laps = 0;
    std::size_t nextEvent = 0;
    float blendLength = 0;
    float blendTime = 0;
};

Animator::Animator(const std::string& controller) : Animator(App().Assets().LoadNow<AnimatorController>(controller)) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _playback(std::make_unique<Playback>(*this, std::move(controller))) {}

// Defined here because destroying the playback needs its full type.
Animator::~Animator() = default;

void Animator::BindEvent(std::string name, Callback<> callback) {
    _playback->events[std::move(name)].Bind(std::move(callback));
}

// An unknown state gets an index that no state has, so the behaviour is kept but not called. The
// returned reference survives later additions, as the vector holds pointers.
StateBehaviour& Animator::AddBehaviour(std::string state, std::unique_ptr<StateBehaviour> behaviour) {
    const auto index = _playback->controller->FindState(state);
    if (!index) Log::Error("The animator on {} has no state \"{}\".", GetObject().Path(), state);
    constexpr auto noState = std::numeric_limits<std::size_t>::max();
    return *_playback->behaviours.emplace_back(index.value_or(noState), std::move(behaviour)).second;
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto index = _playback->Parameter(name)) {
        // Setting a trigger again makes it the newest and keeps it listed once: A, B, A leaves B,
        // A.
        std::erase(_playback->triggers, *index);
        _playback->triggers.push_back(*index);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto index = _playback->Parameter(name)) std::erase(_playback->triggers, *index);
}

void Animator::ResetAllTriggers() {
    _playback->triggers.clear();
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = _playback->Parameter(name)) _playback->values[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = _playback->Parameter(name);
    return index ? _playback->values[*index] : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return _playback->controller->FindParameter(name).has_value();
}

// An active animator enters the state at once and without a blend, even if it is in it already.
// Otherwise only the starting state changes, for the next time it is enabled.
void Animator::Play(std::string_view state) {
    const auto index = _playback->controller->FindState(state);
    if (!index) {
        Log::Warning("The animator on {} has no state \"{}\".", GetObject().Path(), state);
    } else if (IsActiveAndEnabled()) {
        _playback->Enter(*index, 0);
    } else {
        _playback->state = *index;
    }
}

const std::string& Animator::CurrentState() const {
    return _playback->controller->_states[_playback->state].name;
}

std::shared_ptr<AnimatorController> Animator::ReadController(const JsonNode& json) {
    return std::make_shared<AnimatorController>(json);
}

void Animator::RegisterAssets(AssetLibrary& library) {
    library.RegisterFolder("animations", ".json", "animations/",
                           [](const std::filesystem::path& file) { return ReadController(JsonNode::FromFile(file)); });
}

void Animator::UpdateAll() {
    auto& all = App().Shared<Animators>().all;
    std::erase_if(all, [](const auto& animator) { return !animator; });
    // The count is fixed beforehand, so animators created during the walk get no time in it and
    // are left to ShowFirstPoses.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Animator* animator = all[i].Get();
        if (animator && animator->IsActiveAndEnabled())
            animator->_playback->Update(App().DeltaTime() * animator->_speed);
    }
    ShowFirstPoses();
}

void Animator::ShowFirstPoses() {
    const auto& all = App().Shared<Animators>().all;
    // By index, since a pose may activate further animators.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Animator* animator = all[i].Get();
        if (animator && animator->IsActiveAndEnabled() && animator->_playback->needsPose)
            animator->_playback->Update(0);
    }
}

void Animator::OnCreate() {
    _playback->rig.emplace(GetObject(), *_playback->controller);
    App().Shared<Animators>().all.emplace_back(*this);
}

void Animator::OnEnable() {
    // The state is entered later in the frame, when the objects below have been created from their rest pose.
    _playback->needsPose = true;
}

void Animator::OnDisable() {
    _playback->Rewind();
}

}  // namespace Engine
