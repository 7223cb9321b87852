#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Core.h"

namespace Engine {
class Animator;
}

/// General helpers. Those for scroll views are in "ScrollExtensions.h".
namespace Kelvara::Extensions {

// --- Lists

/// 0 for an empty list.
template <class List>
int RandomIndex(const List& list) {
    return App().Random().Int(0, int(std::size(list)));
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
auto Random(const List& list) {
    if (std::empty(list)) throw std::out_of_range("An empty list has no random element.");
    return list[RandomIndex(list)];
}

template <class List>
void Swap(List& list, int firstIndex, int secondIndex) {
    if (firstIndex != secondIndex) std::iter_swap(std::begin(list) + firstIndex, std::begin(list) + secondIndex);
}

template <class List>
void Shuffle(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count - 1; ++i) Swap(list, i, App().Random().Int(i, count));
}

template <class List>
auto Clone(const List& list) {
    return std::vector(std::begin(list), std::end(list));
}

template <class T>
void Resize(std::vector<T>& list, int size, const std::type_identity_t<T>& element = {}) {
    list.resize(size, element);
}

template <class List>
void MoveItemAtIndexToFront(List& list, int index) {
    std::rotate(std::begin(list), std::begin(list) + index, std::begin(list) + index + 1);
}

/// A missing array equals only another missing one.
template <class T>
bool ArrayEqual(const std::vector<T>* a, const std::vector<T>* b) {
    return a == b || (a && b && *a == *b);
}

/// Arrays of different shapes are not equal.
template <class T>
bool NestedArrayEqual(const std::vector<std::vector<T>>* a, const std::vector<std::vector<T>>* b) {
    return ArrayEqual(a, b);
}

// --- Enumerations

/// The member of that name, whatever its case; nothing when there is none.
template <class T>
std::optional<T> ToEnum(std::string_view value) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const T member : EnumValues<T>()) {
        if (std::ranges::equal(EnumName(member), value, {}, lower, lower)) return member;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> ToEnum(int value) {
    return ToEnum<T>(EnumName(static_cast<T>(value)));
}

// --- Object trees

/// What `Pick` makes of each direct child of an object, worked out as a range-for goes along.
template <class Pick>
struct ChildView {
    struct Iterator {
        const std::unique_ptr<Object>* child;

        decltype(auto) operator*() const { return Pick()(**child); }
        void operator++() { ++child; }
        bool operator==(const Iterator&) const = default;
    };

    const Object& parent;

    Iterator begin() const { return {parent.Children().data()}; }
    Iterator end() const { return {parent.Children().data() + parent.Children().size()}; }
};

/// A lazy view of the direct children, as `Object&`.
inline auto GetChildren(const Object& object) {
    return ChildView<std::identity>{object};
}

/// A lazy view of each direct child's `T`, which is null for a child that has none.
template <class T>
auto GetChildrenComponent(const Object& object) {
    const auto pick = [](const Object& child) { return child.Get<T>(); };
    return ChildView<decltype(pick)>{object};
}

/// Null when there are no children.
Object* GetChildFirst(const Object& object);
/// Sets the layer of `obj` and of all below it.
void SetLayer(Object& obj, int layer);
Object& RemoveAllChildren(Object& transform, bool useImmediate = false);
/// These search the descendants depth first, and give null when nothing matches.
Object* FindChildRecursive(const Object& trm, std::string_view name);
Object* FindChildWithTag(const Object& trm, std::string_view tag);

bool ContainsParam(const Animator& anim, std::string_view paramName);
/// The box around the rectangle of `source`, in the space of `target`; empty at the origin without a source.
Rect TransformBoundsTo(const Object* source, const Object& target);

// --- Numbers, colours and vectors

constexpr int ToInt(float value) {
    return static_cast<int>(value);
}
constexpr int Clamp(int value, int lowerBound, int upperBound) {
    return std::min(std::max(value, lowerBound), upperBound);
}
constexpr float Clamp(float value, float lowerBound, float upperBound) {
    return value < lowerBound ? lowerBound : std::min(value, upperBound);
}
inline bool AlmostEquals(float float1, float float2, float precision) {
    return std::abs(float1 - float2) <= precision;
}

constexpr Color AdjustR(Color color, float value) {
    return {value, color.g, color.b, color.a};
}
constexpr Color AdjustG(Color color, float value) {
    return {color.r, value, color.b, color.a};
}
constexpr Color AdjustB(Color color, float value) {
    return {color.r, color.g, value, color.a};
}
constexpr Color AdjustA(Color color, float value) {
    return color.WithAlpha(value);
}

template <class Vector>
Vector AdjustX(Vector vector, float value) {
    vector.x = value;
    return vector;
}
template <class Vector>
Vector AdjustY(Vector vector, float value) {
    vector.y = value;
    return vector;
}
inline Vec3 AdjustZ(Vec3 vector, float value) {
    return {vector.x, vector.y, value};
}

}  // namespace Kelvara::Extensions

namespace TL {
namespace Extensions = Kelvara::Extensions;
}
