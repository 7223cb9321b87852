#pragma once

#include "characters/CharacterType.h"
#include "core/Core.h"

namespace TL::TintlingRig {

/// The order of the parts within a character, back to front.
enum Order { ShadowOrder, LimbOrder, BodyOrder, FaceOrder, EyelidOrder, BrowOrder, PropOrder };

/// Gives `character` its shadow, bones and pictures, and the mouths for its `LipSyncObjectRenderer`. The names and
/// places of the bones are what the clips of "animations/tintling" move.
void Build(Object& character, CharacterType colour);

}  // namespace TL::TintlingRig
