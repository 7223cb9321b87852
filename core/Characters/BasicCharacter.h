/*
 * Declares a clickable character that is driven through ICharacter and carried out by an animator.
 * The public actions funnel into the virtual PlayAnimation, so a subclass can change how they all
 * start by overriding that one method. Speech takes a separate path, through the lip sync
 * controller or the audio bus, and leaves the recorded action alone.
 */
#pragma once

#include "core/Characters/AbstractCharacter.h"
#include "core/Characters/CharacterAnimation.h"
#include "core/Characters/ICharacter.h"
#include "engine/input/PointerEvents.h"

namespace Kelvara::Core::Characters {

/// A character whose actions are animator triggers: its animator decides what each looks like.
class BasicCharacter : public AbstractCharacter, public ICharacter, public IPointerHandler {
public:
    static constexpr std::string_view ANIMATOR_DIRECTION = "Direction";
    static constexpr std::string_view ANIMATOR_MOVE_MAGNITUDE = "MoveMagnitude";
    static constexpr std::string_view ANIMATOR_TOUCH_HEIGHT = "TouchHeight";
    static constexpr std::string_view ANIMATOR_IS_HIDDEN = "IsHidden";
    // Also read by CharacterAnimatorIdleController, which keeps its idle time at 0 while this is
    // true.
    static constexpr std::string_view ANIMATOR_IS_SPEAKING = "IsSpeaking";

    /// Both are raised by every action, in this order.
    Event<ICharacter&, CharacterAnimation> Event_AnimationChange;
    Event<ICharacter&, CharacterMoveDirection> Event_DirectionChange;
    // Has to be set before StopVO is called, and before PlayVO on a character without a lip sync
    // controller, since both use it unchecked.
    Audio::AudioBus* _audioBus = nullptr;

    /// The last action asked for.
    CharacterAnimation currentAnimationState() const { return _currentAnimationState; }

    void PlayIdle() override;
    void PlayMove(CharacterMoveDirection direction, float magnitude);
    // Only zeroes the move magnitude; leaving the move state is up to the animator.
    void StopMove();
    void PlayTouch(CharacterMoveDirection direction, CharacterTouchHeight height);
    void PlayWave() override;
    void PlayCelebration() override;
    void PlayReactionSuccess(CharacterMoveDirection direction);
    void PlayReactionFail();
    void PlayPopIn() override;
    void PlayPopOut() override;
    /// Vanishes at once, and forgets the actions not yet begun.
    void Hide();
    // ICharacter declares this as pure virtual and is a separate base, so the inherited method has
    // to be forwarded for the class to be complete.
    void ForceHide() override { AbstractCharacter::ForceHide(); }
    /// Resets every trigger.
    void ResetAnimator();

    void SetSpeaking(bool speaking) override;
    void PlayVO(const AudioConfigAssetReference& config) override;
    void PlayVO(const AudioConfigAssetReference& config, float delay, Callback<> completeCallback = {},
                Callback<AudioChannel&> startCallback = {}) override;
    void PlayVO(const std::vector<AudioConfigAssetReference>& configs, float delay, Callback<> completeCallback = {},
                Callback<AudioChannel&> startCallback = {}) override;
    void StopVO(const AudioConfigAssetReference& config);

    LipSync::LipSyncController* lipSyncController() const override { return AbstractCharacter::lipSyncController(); }
    Object& hostObject() const override { return GetObject(); }
    void OnPointerClick(const PointerEvent& eventData) override;

protected:
    // An override that replaces this should still call PrepareAnimation and then TriggerAnimation,
    // or the parameters, the recorded action and the events fall out of step.
    virtual void PlayAnimation(CharacterAnimation animation, CharacterMoveDirection direction, float moveMagnitude);
    /// The two halves of `PlayAnimation`, for an override with something to do in between.
    void PrepareAnimation(CharacterMoveDirection direction, float moveMagnitude);
    void TriggerAnimation(CharacterAnimation animation, CharacterMoveDirection direction);

    Object* GetClosedEyes() override;

private:
    void PlayFacingFront(CharacterAnimation animation) { PlayAnimation(animation, CharacterMoveDirection::None, 0); }

    // Idle is also the value before any action has been asked for, so reading it does not prove
    // that PlayIdle ran.
    CharacterAnimation _currentAnimationState = CharacterAnimation::Idle;
};

}  // namespace Kelvara::Core::Characters
