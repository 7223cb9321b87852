#pragma once

#include <vector>

#include "app/content/RewardPopover/RewardPopoverData.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::RewardPopover {

/// One stage of the present: shows it, speaks its lines, and soon allows the next tap.
class RewardPopoverStateBase : public Component {
public:
    RewardPopoverData* _data = nullptr;
    SpritePtr _spriteBoxFront;
    SpritePtr _spriteBoxBack;
    AudioBus* _audioBus = nullptr;
    std::vector<AudioConfigAssetReference> _voAssets;

protected:
    void OnEnable() override;

private:
    void PlayVO();
    void HandleVOComplete();
    void EnableTap() { _data->enableTap = true; }

    int _voCount = 0;
};

/// The present has burst: a cheer, then a word about the prop.
class RewardPopoverStatePop final : public RewardPopoverStateBase {
public:
    AudioConfigAssetReference _voReaction;
    /// For a prop that has no line of its own.
    AudioConfigAssetReference _voFeedbackGeneral;

protected:
    void OnEnable() override;

private:
    void PlayFeedback();
    void Continue() { _data->NextState(); }
};

/// Waits while the prop flies off.
class RewardPopoverStateStore final : public Component {
public:
    RewardPopoverData* _data = nullptr;
    float _continueDelay = 3;

protected:
    void OnEnable() override { CallAfter(_continueDelay, &RewardPopoverStateStore::Continue); }

private:
    void Continue() { _data->NextState(); }
};

}  // namespace TL::World::RewardPopover

namespace TL::World {

/// Tells the hub that the popover is done.
class RewardPopoverStateEnd final : public Component {
public:
    GameEvent_Void* _eventRewardComplete = nullptr;

protected:
    void OnEnable() override { CallAfter(0.5f, &RewardPopoverStateEnd::RaiseComplete); }

private:
    void RaiseComplete() { _eventRewardComplete->Raise(); }
};

}  // namespace TL::World
