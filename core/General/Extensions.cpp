/*
 * Helpers that walk object trees and convert rectangles between object spaces. The two searches
 * share one recursive function, told by a member pointer whether to compare names or tags.
 */
#include "core/General/Extensions.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/base/Reversed.h"

namespace Kelvara::Extensions {

namespace {

Object* FindDescendant(const Object& parent, std::string Object::*field, std::string_view wanted) {
    for (Object& child : GetChildren(parent)) {
        // A child is tested before its own descendants, and those before its next sibling. The
        // starting object itself is never compared.
        if (child.*field == wanted) return &child;
        if (Object* found = FindDescendant(child, field, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

Object* GetChildFirst(const Object& object) {
    return object.Children().empty() ? nullptr : object.Children().front().get();
}

void SetLayer(Object& obj, int layer) {
    obj._layer = layer;
    for (Object& child : GetChildren(obj)) SetLayer(child, layer);
}

Object& RemoveAllChildren(Object& transform, bool useImmediate) {
    // A copy, since a child's hooks may remove its siblings.
    std::vector<Ref<Object>> children;
    for (Object& child : GetChildren(transform)) children.emplace_back(child);

    for (const Ref<Object>& child : Reversed(children)) {
        // Skips a child that a hook has already destroyed or moved to another parent while earlier
        // ones were being removed.
        if (child && child->Parent() == &transform) useImmediate ? child->DestroyNow() : child->Destroy();
    }
    return transform;
}

Object* FindChildRecursive(const Object& trm, std::string_view name) {
    return FindDescendant(trm, &Object::_name, name);
}

Object* FindChildWithTag(const Object& trm, std::string_view tag) {
    return FindDescendant(trm, &Object::_tag, tag);
}

bool ContainsParam(const Animator& anim, std::string_view paramName) {
    return anim.HasParameter(paramName);
}

Rect TransformBoundsTo(const Object* source, const Object& target) {
    if (!source) return {};
    std::array corners{Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight};
    // All four corners are converted because the source may be rotated relative to the target, and
    // two opposite corners would then give too small a box.
    for (Vec2& corner : corners) corner = target.ToLocal(source->ToWorld(source->LocalRect().At(corner)));
    return Rect::Enclosing(corners);
}

}  // namespace Kelvara::Extensions
