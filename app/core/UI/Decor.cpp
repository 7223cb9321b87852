/*
 * Builds pieces of scenery and sets them moving. The three movements start from the piece's
 * present state and run back and forth without end, so place and scale a piece before calling
 * them.
 */
#include "app/core/UI/Decor.h"

#include "engine/animation/Tween.h"

namespace TL::UI {

SpriteRenderer& AddTintedSprite(Object& parent, std::string name, const std::string& drawing, Vec2 position,
                                int sortingOrder) {
    SpriteRenderer& tint = AddSprite(parent, std::move(name), drawing + "/tint", position, sortingOrder);
    // A child of the tint, so it follows whatever moves or scales the tint.
    AddSprite(tint.GetObject(), "Overlay", drawing + "/overlay", {0, 0}, sortingOrder);
    return tint;
}

MeshRenderer& AddGradient(Object& parent, std::string name, const Rect& area, Color below, Color above,
                          int sortingOrder) {
    auto& gradient = parent.Create(std::move(name)).Add<MeshRenderer>();
    gradient._sortingOrder = sortingOrder;
    // Two triangles that share a diagonal. A corner's y of 0 takes `below` and 1 takes `above`.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        gradient._mesh.vertices.push_back({.position = area.At(corner), .color = Mix(below, above, corner.y)});
    }
    return gradient;
}

void Sway(Object& piece, float degrees, float seconds) {
    // Starts at one extreme, so 5 degrees swings from -5 to 5.
    piece._rotation = -degrees;
    TweenRotate(piece, degrees, seconds).SetEase(Ease::InOutSine).PingPong();
}

void Drift(Object& piece, Vec2 way, float seconds) {
    TweenMove(piece, Vec2(piece._position) + way, seconds).SetEase(Ease::InOutSine).PingPong();
}

void Breathe(Object& piece, Vec2 factor, float seconds) {
    TweenScale(piece, piece._scale * factor, seconds).SetEase(Ease::InOutSine).PingPong();
}

}  // namespace TL::UI
