/*
 * Wakes a thing by colouring it and then playing its animation. The first touch runs the colour
 * transition, and completion triggers the animator; later touches trigger only the timeout
 * animation. Init does the same instantly for a thing already completed, and needs OnEnable to
 * have found the components first.
 */
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayFavouriteThing.h"

#include "engine/animation/Tween.h"

namespace TL::World::Pathway {

void ItemDisplayFavouriteThing::OnEnable() {
    _colourMagic = GetObject().Get<ItemColourMagic>();
    if (!_colourMagic) Log::Error("[ActivityDisplayFavouriteThing] Could not find an ColourMagic.");
    _animator = GetObject().GetInChildren<Animator>();
    if (!_animator) Log::Error("[ActivityDisplayFavouriteThing] Could not find an animator.");

    if (_isSilly && _profileData && !_profileData->HasUnlocked(ProfileProgressRewards::SillyThings)) {
        GetObject().SetActive(false);
    }
}

void ItemDisplayFavouriteThing::Init(bool completed) {
    ItemDisplayBase::Init(completed);
    if (completed) ColourMagic(true);
}

void ItemDisplayFavouriteThing::Interaction() {
    if (!_completed) {
        ColourMagic(false);
    } else if (_animator) {
        _animator->SetTrigger(ANIMATOR_TIMEOUT);
    }
    // Set as soon as the touch is handled, not when the colour has arrived, so a second touch
    // during the transition does not start another.
    _completed = true;
}

void ItemDisplayFavouriteThing::UE_OnProgressReward(ProfileProgressRewards reward) {
    Object& object = GetObject();
    if (object.IsActiveSelf() || reward != ProfileProgressRewards::SillyThings || !_isSilly) return;
    // Shrunk to nothing before activation, so that it grows into view. Activation can run OnEnable
    // again, so the profile must already hold the reward or the thing is hidden once more.
    object._scale = {0, 0};
    object.SetActive(true);
    TweenScale(object, 1.f, 0.5f).SetEase(Ease::OutBack);
}

void ItemDisplayFavouriteThing::ColourMagic(bool instant) {
    if (!_colourMagic) return;
    // Bound before Colourise, because an instant change raises the event before that call returns.
    _colourMagic->Event_Complete.Bind(*this, &ItemDisplayFavouriteThing::OnColourMagicComplete);
    _colourMagic->Colourise(_color, instant);
}

void ItemDisplayFavouriteThing::OnColourMagicComplete() {
    _colourMagic->Event_Complete.Unbind(*this);
    if (_animator) _animator->SetTrigger(_isSilly ? ANIMATOR_SILLY : ANIMATOR_WAKEUP);
}

}  // namespace TL::World::Pathway
