/*
 * Puts the character back at its spawn position, then takes one of two paths when the scene
 * transition ends: it requests the reward scene if a reward is pending, or goes straight to
 * StartVO. The reward path joins the other when UE_RewardComplete unloads that scene.
 * `_isAwaitingPopover` covers the time between the request and the popover's opening.
 */
#include "app/content/Pathway/States/StateReturnFromActivity.h"

#include "characters/TintlingColours.h"

namespace TL::World::Pathway {

void StateReturnFromActivity::OnEnable() {
    Log::Info("[StateReturnFromActivity] Enter");
    SetCharacterPosition(_pathwayData->characterSpawnPosition);
    Log::Info("[StateReturnFromActivity] Has Reward Available: {}", Log::Text(_pathwayData->hasRewardAvailable));
    _help->Setup(true);
    _rewardData->SetColour(TintlingColours::CharacterTypeToColor(_pathwayData->characterType()));
    RaiseSceneLoadedEvent();
    ShowCharacter();
}

void StateReturnFromActivity::UE_SceneTransitionComplete() {
    if (!TakeStart()) {
        // A later load has ended and brought no popover, so none is coming.
        if (std::exchange(_isAwaitingPopover, false)) StartVO();
        return;
    }
    Log::Info("[StateReturnFromActivity] Scene Transition Complete!!");
    if (_pathwayData->hasRewardAvailable) {
        CallAfter(0.5f, &StateReturnFromActivity::LoadRewardScene);
    } else {
        StartVO();
    }
}

void StateReturnFromActivity::LoadRewardScene() {
    _isAwaitingPopover = true;
    _eventSceneLoad->Raise(_rewardSceneAssetReference, false, true, false);
}

// Ending the wait here keeps a later scene transition from starting the voice-over while the
// popover is open.
void StateReturnFromActivity::UE_RewardOpened() {
    _isAwaitingPopover = false;
    _eventClearPendingReward->Raise();
}

void StateReturnFromActivity::UE_RewardStore() {
    if (_rewardDoor) TweenScale(*_rewardDoor, 1.2f, 0.25f).SetEase(Ease::OutQuad);
}

void StateReturnFromActivity::UE_RewardComplete() {
    _eventSceneUnload->Raise(_rewardSceneAssetReference);
    _pathwayData->character->PlayCelebration();
    StartVO();
}

}  // namespace TL::World::Pathway
