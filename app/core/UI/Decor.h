#pragma once

#include <string>

#include "app/core/UI/Palette.h"
#include "engine/render/Renderer.h"

// What the scenes' settings are made of, and how their pieces fidget.
namespace TL::UI {

/// A child of `parent` that shows the layer "tint" of `drawing`, under its "overlay". Returns the tint.
SpriteRenderer& AddTintedSprite(Object& parent, std::string name, const std::string& drawing, Vec2 position = {0, 0},
                                int sortingOrder = 0);

/// A child of `parent` that fills `area` with a colour that changes from its foot to its top.
MeshRenderer& AddGradient(Object& parent, std::string name, const Rect& area, Color below, Color above,
                          int sortingOrder);

// Each goes there and back for ever, taking `seconds` each way.

/// Rocks about its pivot, to `degrees` either side of upright.
void Sway(Object& piece, float degrees, float seconds);
void Drift(Object& piece, Vec2 way, float seconds);
/// Grows by `factor`.
void Breathe(Object& piece, Vec2 factor, float seconds);

}  // namespace TL::UI
