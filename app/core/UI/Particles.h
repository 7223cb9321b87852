#pragma once

#include "app/core/UI/Palette.h"
#include "engine/render/ParticleSystem.h"

// Bursts that wait for `Play`, each on a new child of `parent`. They are sized for the world, or for a canvas when
// `parent` is on one, and are drawn in front of the world's sprites. Any field may be changed afterwards.
namespace TL::UI {

/// Twinkling stars, for a right answer or a bit of magic.
ParticleSystem& AddSparkles(Object& parent, Vec2 position = {0, 0});
/// A fountain of many-coloured paper that fills the screen, for the end of a game.
ParticleSystem& AddConfetti(Object& parent, Vec2 position = {0, 0});
/// A splash of one colour; `SetStartColor` changes it.
ParticleSystem& AddPaintDrops(Object& parent, Color colour, Vec2 position = {0, 0});

}  // namespace TL::UI
