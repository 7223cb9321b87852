#pragma once

#include "core/Characters/CharacterAnimatorEventListener.h"

/// A Tintling's footsteps and touches sound as any character's do.
class TintlingAnimationEventListener final : public Kelvara::Core::Characters::CharacterAnimatorEventListener {};
