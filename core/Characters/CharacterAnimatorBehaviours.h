#pragma once

#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/animation/Animator.h"

namespace Kelvara::Core::Characters {

/// On the idle state: after a while without speaking, fires one of the bored triggers as the idle clip comes round.
class CharacterAnimatorIdleController final : public StateBehaviour {
public:
    float _timeUntilBored = 4;
    /// With none, nothing is fired.
    std::vector<std::string> _boredTriggers;

    void ResetIdle();
    void OnStateEnter(Animator&) override { ResetIdle(); }
    void OnStateUpdate(Animator& animator, float normalisedTime) override;

private:
    bool _isBored = false;
    float _idleTime = 0;
};

/// Picks one of a state's clips, by setting the float that chooses between them to 0, 1, 2...
class CharacterAnimatorRandomClip final : public StateBehaviour {
public:
    std::string _animationTarget;
    int _totalAnimations = 1;

    void OnStateEnter(Animator& animator) override;
};

/// Sets a bool when its state is entered, or else when it is left.
class CharacterAnimatorSetBoolParameter final : public StateBehaviour {
public:
    bool _updateOnEnter = false;
    std::string _propertyName;
    bool _value = false;

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

}  // namespace Kelvara::Core::Characters
