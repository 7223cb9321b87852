/*
 * Steps through the machine's items by shrinking the one on show and growing the next, with each
 * tween's completion starting the next step. `OnItemsCreated` fills the list and starts the idle
 * loop. `PickRandomAnimal` stops that loop and starts a spin, which ends in `Land` with the chosen
 * item handed to the state. Both loops move `_currentItemIndex`, so they must not run at the same
 * time.
 */
#include "app/content/Game-ColourMixing/Machine/RandomMachine_Controller.h"

#include "app/content/Game-ColourMixing/States/ColourMixing_State_PickItem.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void RandomMachine_Controller::OnEnable() {
    float delay = 0;
    // `delay++` starts the first disk at once, the second after 1 second and the third after 2; a
    // full turn takes 3 seconds.
    for (const auto& disk : _disks) TweenRotate(*disk, disk->_rotation + 360, 3).SetDelay(delay++).Loop();
}

void RandomMachine_Controller::OnItemsCreated() {
    for (const auto& item : _itemsParent->Children()) _items.emplace_back(*item);
    Showing()._scale = {1, 1};
    _lever->OnShowRandomMachineLever(true);
    IdleStep();
}

Object& RandomMachine_Controller::Advance() {
    // The remainder wraps the index: with four items, 3 is followed by 0. The list must not be
    // empty here.
    _currentItemIndex = (_currentItemIndex + 1) % _items.size();
    return Showing();
}

void RandomMachine_Controller::IdleStep() {
    // While the machine waits for its lever, it shows its items one by one for as long as it takes.
    const auto growNext = [this] {
        TweenScale(Advance(), 1, NORMAL_POP_UP_TIMING)
            .SetEase(Ease::OutBack)
            .SetAmbient()
            .OnComplete({*this, &RandomMachine_Controller::IdleStep});
    };
    _audioBus->DispatchPlay(_sfxItemPop);
    TweenScale(Showing(), 0, NORMAL_SHRINK_ANIMATION_TIMING)
        .SetDelay(NORMAL_PAUSE_TIME)
        .SetAmbient()
        .OnComplete({*this, growNext});
}

void RandomMachine_Controller::PickRandomAnimal() {
    _state->OnSpin();
    _audioBus->DispatchFadeOut(_voGroup, 0.5f);
    _skipStateButton->Hide();
    for (const auto& item : _items) {
        // The idle loop's next step hangs on one of these tweens, so cancelling them ends it.
        CancelTweens(*item);
        item->_scale = {0, 0};
    }
    _currentItemIndex = std::size_t(App().Random().Int(0, int(_items.size())));
    // This tween runs beside the steps: over 3 to 6 seconds it raises the growth time from 0.1 to
    // 1, and each step reads the value of the moment, which slows the spin.
    TweenValue(GetObject(), RANDOM_ANIMATION_START_VALUE, 1, App().Random().Float(3, 6),
               {*this, [this](float timing) { _animationTiming = timing; }});
    SpinStep();
}

void RandomMachine_Controller::SpinStep() {
    // The check comes after an item has finished growing, so the item landed on stands at full
    // size.
    if (_animationTiming >= 1) return Land();
    const auto growNext = [this] {
        TweenScale(Advance(), 1, _animationTiming)
            .SetEase(Ease::OutBack)
            .OnComplete({*this, &RandomMachine_Controller::SpinStep});
    };
    _audioBus->DispatchPlay(_sfxItemPop);
    TweenScale(Showing(), 0, RANDOM_ANIMATION_SHRINK_TIMING).OnComplete({*this, growNext});
}

void RandomMachine_Controller::Land() {
    _audioBus->DispatchPlay(_sfxItemLanded);
    // Back below 1, or the first step of another spin could land at once.
    _animationTiming = RestingTiming;
    _currentItem = Showing();
    _state->LandedRandomItem(*_currentItem);
}

void RandomMachine_Controller::OnHideRandomMachine() {
    _audioBus->DispatchPlay(_sfxChains);
    TweenMoveY(GetObject(), OFF_SCREEN_POSITION, OFF_SCREEN_TIMING)
        .SetEase(Ease::InCubic)
        .OnComplete({*this, [this] { GetObject().SetActive(false); }});
}

}  // namespace TL::World::Game::ColourMixing
