/*
 * Turns a controller's JSON into flat lists that refer to one another by index instead of by name.
 * The constructor reads in order of dependence: states look up parameters and clips, and
 * transitions look up states and parameters, so each list is complete before it is searched.
 * Target paths and sprites are gathered on the side while clips are read. A bad entry fails on the
 * JSON node at fault, which ends the construction. Afterwards the lookups by name and
 * `Track::ValueAt` serve the finished data.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <array>

#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Application.h"
#include "engine/storage/JsonNode.h"

namespace Engine {

namespace {

// In the order of their enumerations.
constexpr std::array<std::string_view, 3> KindNames{"trigger", "bool", "float"};
constexpr std::array<std::string_view, AnimatorController::PropertyCount> PropertyNames{
    "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "active", "sprite"};

// The place of the word in the list becomes the enumerator, so "rotation" at index 2 gives
// `Property::Rotation`. A word that is not found must not reach the cast, which relies on `Fail`
// throwing.
template <class Enum>
Enum ReadWord(std::span<const std::string_view> words, const std::string& word, const JsonNode& place) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) place.Fail("is not one of the known names");
    return static_cast<Enum>(found - words.begin());
}

template <class Item>
std::optional<std::size_t> FindNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) return std::nullopt;
    return found - items.begin();
}

template <class Item>
std::size_t RequireNamed(const std::vector<Item>& items, const JsonNode& name) {
    const auto index = FindNamed(items, name.As<std::string>());
    if (!index) name.Fail("names nothing in this controller");
    return *index;
}

// Gives equal items one shared index: with two items held, a third that differs is appended and
// gets index 2, and asking for it again gives 2 without growing the list.
template <class Item>
std::size_t FindOrAppend(std::vector<Item>& items, const Item& item) {
    const std::size_t index = std::ranges::find(items, item) - items.begin();
    if (index == items.size()) items.push_back(item);
    return index;
}

}  // namespace

// `upper_bound` finds the first key later than `time`, and the value lies between it and the key
// before. With linear keys [0, 0] and [0.5, 70], time 0.25 is halfway and gives 35. Outside the
// keys the nearest one holds. Two keys at one time make a jump, and since `last.time <= time <
// next->time`, the division never meets zero.
float AnimatorController::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Needs at least one key, which `ReadKeys` guarantees.
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

AnimatorController::AnimatorController(const JsonNode& json) {
    for (const auto& [name, kind] : json["parameters"].Members()) {
        _parameters.push_back({name, ReadWord<Parameter::Kind>(KindNames, kind.As<std::string>(), kind)});
    }
    // The list already holds the rest pose at index 0, so the first clip in the file gets index 1.
    for (const auto& [name, clip] : json["clips"].Members()) _clips.push_back(ReadClip(name, clip));
    for (const auto& [name, state] : json["states"].Members()) _states.push_back(ReadState(name, state));
    for (const JsonNode& transition : json["transitions"].Items()) _transitions.push_back(ReadTransition(transition));
    _initial = RequireNamed(_states, json["initial"]);
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return FindNamed(_parameters, name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return FindNamed(_states, name);
}

AnimatorController::Clip AnimatorController::ReadClip(std::string name, const JsonNode& json) {
    Clip clip{std::move(name), json["length"].As<float>(), json["loop"].Or(false)};
    if (clip.length <= 0) json["length"].Fail("must be above zero");

    const Ease ease = json["ease"].Or(Ease::Linear);
    for (const auto& [path, properties] : json["tracks"].Members()) {
        for (const auto& [word, keys] : properties.Members()) {
            const auto property = ReadWord<Property>(PropertyNames, word, keys);
            // Tracks of several clips on one path share a target index, so a rig needs one part
            // for each path.
            clip.tracks.push_back({FindOrAppend(_targets, path), property, ReadKeys(keys, property, ease)});
        }
    }

    for (const JsonNode& event : json["events"].Items()) {
        const auto parts = event.Items();
        if (parts.size() != 2) event.Fail("must be [time, name]");
        const float time = parts[0].As<float>();
        if (time > clip.length) event.Fail("lies past the end of the clip");
        clip.events.push_back({time, parts[1].As<std::string>()});
    }
    // Stable, so events at the same time keep the order of the file.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

std::vector<AnimatorController::Key> AnimatorController::ReadKeys(const JsonNode& json, Property property,
                                                                  Ease clipEase) {
    std::vector<Key> keys;
    for (const JsonNode& item : json.Items()) {
        const auto parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("must be [time, value] or [time, value, ease]");

        Key key{.time = parts[0].As<float>(), .ease = parts.size() == 3 ? parts[2].As<Ease>() : clipEase};
        // An equal time is let through, which is how a track jumps from one value to another.
        if (!keys.empty() && key.time < keys.back().time) item.Fail("comes before the key ahead of it");
        // An index or a switch has no values in between, so an ease written in the file is
        // overridden.
        if (property == Property::Active || property == Property::Sprite) key.ease = Ease::Step;
        key.value = property == Property::Sprite
                        ? float(FindOrAppend(_sprites, App().Assets().LoadNow<Sprite>(parts[1].As<std::string>())))
                        : parts[1].As<float>();
        keys.push_back(key);
    }
    if (keys.empty()) json.Fail("has no keys");
    return keys;
}

AnimatorController::State AnimatorController::ReadState(std::string name, const JsonNode& json) const {
    State state{std::move(name)};
    for (const JsonNode& by : json["by"].Items()) {
        state.by.push_back(RequireParameter(by.As<std::string>(), Parameter::Kind::Float, by));
    }
    for (const JsonNode& choice : json["clips"].Items()) {
        state.choices.push_back({choice["at"].AsList<float>(), RequireNamed(_clips, choice["clip"])});
        if (state.choices.back().at.size() != state.by.size()) choice["at"].Fail("needs a number for each of \"by\"");
    }
    // Index 0 is the rest pose. "clip" is looked at only when "clips" gave nothing.
    if (state.choices.empty()) state.choices.push_back({.clip = json["clip"] ? RequireNamed(_clips, json["clip"]) : 0});
    return state;
}

AnimatorController::Transition AnimatorController::ReadTransition(const JsonNode& json) const {
    Transition transition{
        .to = RequireNamed(_states, json["to"]), .atEnd = json["atEnd"].Or(false), .blend = json["blend"].Or(0.f)};

    const JsonNode from = json["from"];
    for (const JsonNode& state : from.IsText() ? std::vector{from} : from.Items()) {
        transition.from.push_back(RequireNamed(_states, state));
    }
    if (const JsonNode trigger = json["trigger"]) {
        transition.trigger = RequireParameter(trigger.As<std::string>(), Parameter::Kind::Trigger, trigger);
    }
    for (const auto& [name, value] : json["if"].Members()) {
        transition.conditions.emplace_back(RequireParameter(name, Parameter::Kind::Bool, value), value.As<bool>());
    }
    return transition;
}

std::size_t AnimatorController::RequireParameter(const std::string& name, Parameter::Kind kind,
                                                 const JsonNode& place) const {
    const auto index = FindParameter(name);
    // An unknown name and one of the wrong kind fail alike: where "IsSpeaking" is a bool, a
    // transition with it as "trigger" names no trigger parameter.
    if (!index || _parameters[*index].kind != kind) {
        place.Fail("names no " + std::string(KindNames[std::size_t(kind)]) + " parameter");
    }
    return *index;
}

}  // namespace Engine
