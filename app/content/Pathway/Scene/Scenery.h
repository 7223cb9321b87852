#pragma once

#include "characters/CharacterType.h"
#include "core/Core.h"
#include "engine/render/Renderer.h"

namespace TL::World::Pathway {

/// Adds the sky and the parallax layers of `assets/data/scenery/COLOUR.json`. Add them after the camera, whose late
/// update they follow. Throws `DataError`.
void AddScenery(Scene& scene, CharacterType pathway);

/// Keeps `tint` pale grey until the child has met the pathway's Tintling, and then gives it `colour`.
void ColourOnMeeting(SpriteRenderer& tint, CharacterType pathway, Color colour);

enum class Motion { sway, bob, drift, spin, twinkle };

/// Keeps an object gently moving about the pose that it has now.
void AddMotion(Object& object, Motion motion);

}  // namespace TL::World::Pathway
