/*
 * Declares the view that sits between the popover's shared data and its pictures, particles and
 * sounds. Data events lead to the private handlers, which start the animations. Taps, and the end
 * of the hiding animation, lead back to the data as NextState.
 */
#pragma once

#include "app/content/RewardPopover/RewardPopoverData.h"
#include "app/core/Data/ActivityData.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace TL::World::RewardPopover {

/// Shows the present and the prop, and takes the child's taps. It must be enabled before the controller, or it
/// misses a prop that loads at once.
class RewardPopoverUI final : public Component, public IPointerHandler {
public:
    // Used without a null check from OnEnable to OnDestroy, so it must be set before the component
    // is enabled.
    RewardPopoverData* _data = nullptr;
    ActivityData* _activityData = nullptr;
    Ref<Image> _presentFront;
    Ref<Image> _presentBack;
    Ref<Image> _reward;
    Ref<Image> _rewardBorder;
    // This group and the present's block touches together, through BlockTouches.
    Ref<CanvasGroup> _overlay;
    Ref<CanvasGroup> _presentCanvasGroup;
    Ref<CanvasGroup> _rewardCanvasGroup;
    // Carries the pop-in, the jiggle and the final shrink of the present.
    Ref<Object> _presentTransform;
    Ref<Object> _presentDestinationTransform;
    Ref<ParticleSystem> _presentParticles;
    Ref<ParticleSystem> _explodeParticles;
    // Raised when the prop reaches its destination, not when the Store state begins.
    GameEvent_Void* _eventRewardStore = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxShow;
    AudioConfigAssetReference _sfxExplode;
    AudioConfigAssetReference _sfxTouch;
    AudioConfigAssetReference _sfxStore;

    void PlayTapParticles() { _presentParticles->Play(); }
    void PlayExplosionParticles() { _explodeParticles->Play(); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Disabling the view leaves the loaded prop alone. It is given up here, with the component.
    void OnDestroy() override { _data->DestroyReward(); }

private:
    void HandlePresentState(const SpritePtr& front, const SpritePtr& back);
    void HandleStateChange(RewardPopoverStates state);
    void HandleRewardLoaded() { UpdateReward(); }
    void UpdateReward();
    void ColorisePresent(Color colour);
    void BlockTouches(bool block);

    void DoShow();
    void JiggleBox();
    void RevealReward();
    void StoreReward();
    void HandleStoreComplete() { _eventRewardStore->Raise(); }
    void DoHide();
    void HideComplete() { _data->NextState(); }
};

}  // namespace TL::World::RewardPopover
