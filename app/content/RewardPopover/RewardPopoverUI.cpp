/*
 * Turns the popover's state changes into tweens, particles and sounds, and turns taps into
 * requests for the next state. The shared data object links both directions: its events arrive at
 * the handlers bound in OnEnable, and OnPointerClick and HideComplete answer with NextState. A tap
 * counts only after a state component has set enableTap. Storing ends with a raised event instead,
 * because the store state moves the sequence on by its own timer.
 */
#include "app/content/RewardPopover/RewardPopoverUI.h"

#include "characters/TintlingColours.h"
#include "engine/animation/Tween.h"

namespace TL::World::RewardPopover {

using enum RewardPopoverStates;

void RewardPopoverUI::OnCreate() {
    _overlay->_alpha = _presentCanvasGroup->_alpha = _rewardCanvasGroup->_alpha = 0;
    BlockTouches(false);
    // BlockTouches leaves this group out, so the prop never catches a tap, even while it is fully
    // visible.
    _rewardCanvasGroup->_blocksRaycasts = false;
    // DoShow and RevealReward tween up to 1 from these zeros.
    _presentTransform->_scale = _reward->GetObject()._scale = {0, 0};
}

void RewardPopoverUI::OnEnable() {
    _data->Event_ChangePresentState.Bind(*this, &RewardPopoverUI::HandlePresentState);
    _data->Event_ChangeState.Bind(*this, &RewardPopoverUI::HandleStateChange);
    _data->Event_RewardLoaded.Bind(*this, &RewardPopoverUI::HandleRewardLoaded);
}

void RewardPopoverUI::OnDisable() {
    _data->Event_ChangePresentState.Unbind(*this);
    _data->Event_ChangeState.Unbind(*this);
    _data->Event_RewardLoaded.Unbind(*this);
    // DoHide only fades the groups. Touches reach what lies beneath again through this call, which
    // also covers a popover disabled half way.
    BlockTouches(false);
}

void RewardPopoverUI::OnPointerClick(const PointerEvent&) {
    // The comparison relies on the order in which the states are declared: whatever comes after
    // Four ignores taps.
    if (!_data->enableTap || _data->currentState() > Four) return;
    // Cleared before the change of state, so that one tap moves on by one stage and a permission
    // granted by the new state is not wiped out.
    _data->enableTap = false;
    _data->NextState();
}

void RewardPopoverUI::HandleStateChange(RewardPopoverStates state) {
    switch (state) {
        case Start: DoShow(); return _audioBus->DispatchPlay(_sfxShow);
        case One:
        case Two:
        case Three:
        case Four:
            PlayTapParticles();
            JiggleBox();
            return _audioBus->DispatchPlay(_sfxTouch);
        case Pop:
            PlayExplosionParticles();
            PlayTapParticles();
            RevealReward();
            return _audioBus->DispatchPlay(_sfxExplode);
        case Store: StoreReward(); return _audioBus->DispatchPlay(_sfxStore);
        case Complete: return DoHide();
        case Load:
        case RewardPopoverStates::Destroy: return;
    }
}

void RewardPopoverUI::UpdateReward() {
    // Both are drawn around the place where the prop is worn, so they are moved together to the middle.
    const Sprite& outline = *_data->reward()->outlineSprite();
    for (const auto& [image, sprite] : {std::pair(_reward, _data->reward()->frontTexture()),
                                        std::pair(_rewardBorder, _data->reward()->outlineSprite())}) {
        // Each image gets a sprite of its own, because the bounds are replaced below. Writing them
        // into the prop's sprite would change it for its other users.
        image->_sprite = std::make_shared<Sprite>();
        image->_sprite->_texture = sprite->_texture;
        image->_sprite->_quad = sprite->_quad;
        image->_sprite->_uv = sprite->_uv;
        image->_sprite->_bounds = outline._quad;
    }
    _reward->_color = _data->targetColour();
    // HandlePresentState tints the present in the character's colour. This replaces it with the
    // prop's target colour, so the event that arrives last decides.
    ColorisePresent(_data->targetColour());
}

void RewardPopoverUI::HandlePresentState(const SpritePtr& front, const SpritePtr& back) {
    _presentFront->_sprite = front;
    _presentBack->_sprite = back;
    ColorisePresent(TintlingColours::CharacterTypeToColor(_activityData->characterType()));
}

void RewardPopoverUI::ColorisePresent(Color colour) {
    _presentFront->_color = colour;
    _presentParticles->SetStartColor(colour);
}

void RewardPopoverUI::BlockTouches(bool block) {
    _overlay->_blocksRaycasts = _presentCanvasGroup->_blocksRaycasts = block;
}

void RewardPopoverUI::DoShow() {
    // Blocks at once, not after the fade, so that no tap slips through to the scene below during
    // the first 0.25 seconds.
    BlockTouches(true);
    TweenAlpha(*_overlay, 1, 0.25f).SetEase(Ease::InOutSine);
    TweenAlpha(*_presentCanvasGroup, 1, 0.25f).SetDelay(0.1f).SetEase(Ease::OutSine);
    TweenScale(*_presentTransform, 1.f, 0.25f).SetDelay(0.1f).SetEase(Ease::OutBack);
}

void RewardPopoverUI::JiggleBox() {
    // A quick tap cancels the pop-in or the last jiggle half way.
    CancelTweens(*_presentTransform);
    // The present may have been caught at part of its size or at a tilt, so both are reset before
    // the new jiggle starts.
    _presentTransform->_scale = {1, 1};
    _presentTransform->_rotation = 0;
    TweenRotate(*_presentTransform, 3, 0.1f).SetEase(Ease::InOutSine).PingPong(3);
}

void RewardPopoverUI::RevealReward() {
    TweenAlpha(*_rewardCanvasGroup, 1, 0.5f).SetEase(Ease::OutSine);
    TweenScale(_reward->GetObject(), 1.f, 0.5f).SetEase(Ease::OutBack);
    // Only the two images are switched off. The present's canvas group goes on blocking touches.
    _presentFront->SetEnabled(false);
    _presentBack->SetEnabled(false);
}

void RewardPopoverUI::StoreReward() {
    Object& reward = _rewardCanvasGroup->GetObject();
    TweenScale(reward, 0.f, 0.35f).SetEase(Ease::InBack);
    // The end of the flight raises the store event. NextState comes from RewardPopoverStateStore,
    // whose default delay of 3 seconds is far longer than these 0.35.
    TweenMoveWorld(reward, _presentDestinationTransform->WorldPosition(), 0.35f)
        .SetEase(Ease::InSine)
        .OnComplete({*this, &RewardPopoverUI::HandleStoreComplete});
}

void RewardPopoverUI::DoHide() {
    TweenScale(*_presentTransform, 0.f, 0.25f).SetEase(Ease::InBack);
    TweenAlpha(*_presentCanvasGroup, 0, 0.25f).SetEase(Ease::InSine);
    TweenAlpha(*_overlay, 0, 0.25f).SetDelay(0.15f).SetEase(Ease::InOutSine);
    // The overlay's fade is the last to end, at 0.15 + 0.25 = 0.4 seconds. Longer tweens need a
    // longer delay here, or the next state begins while they still run.
    CallAfter(0.5f, &RewardPopoverUI::HideComplete);
}

}  // namespace TL::World::RewardPopover
