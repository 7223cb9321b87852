/*
 * Runs the present's stages and its opening. Voice lines are chained by completion callbacks: a
 * stage plays its list in order, while the pop state plays a reaction, then the feedback, then
 * continues.
 */
#include "app/content/RewardPopover/RewardPopoverStates.h"

namespace TL::World::RewardPopover {

void RewardPopoverStateBase::OnEnable() {
    _data->UpdatePresent(_spriteBoxFront, _spriteBoxBack);
    _voCount = 0;
    PlayVO();
    // Timed from entry, not from the end of the voice line.
    CallAfter(0.2f, &RewardPopoverStateBase::EnableTap);
}

void RewardPopoverStateBase::PlayVO() {
    if (_voCount >= std::ssize(_voAssets)) return;
    _audioBus->DispatchPlay(_voAssets[_voCount], 0, {*this, &RewardPopoverStateBase::HandleVOComplete});
}

void RewardPopoverStateBase::HandleVOComplete() {
    ++_voCount;
    // The line may end after a tap has led on. This check keeps the old stage from speaking over
    // the next.
    if (IsActiveAndEnabled()) PlayVO();
}

void RewardPopoverStatePop::OnEnable() {
    _data->UpdatePresent(_spriteBoxFront, _spriteBoxBack);
    _audioBus->DispatchPlay(_voReaction, 0, {*this, &RewardPopoverStatePop::PlayFeedback});
}

void RewardPopoverStatePop::PlayFeedback() {
    // Needs a loaded prop, which holds because `Start` is entered only after one has arrived.
    const AudioConfigAssetReference& own = _data->reward()->voRewardFeedback();
    _audioBus->DispatchPlay(own.IsValid() ? own : _voFeedbackGeneral, 0, {*this, &RewardPopoverStatePop::Continue});
}

}  // namespace TL::World::RewardPopover
