/*
 * Runs two title states by enabling and disabling them: one brings in logos, buttons and music,
 * the other opens a gate and loads a scene when the gate reports success.
 */
#include "app/content/Title/TitleStates.h"

namespace TL::World::Title {

namespace {

// Sets no starting scale, so an object already at 1 has nothing to grow from.
void PopIn(Object& object, float delay) {
    TweenScale(object, 1.f, 0.25f).SetDelay(delay).SetEase(Ease::OutBack);
}

}  // namespace

void TitleStateIntro::OnEnable() {
    if (!std::exchange(_hasPlayedTitle, true)) _audioBus->DispatchPlay(_voTitle);
    PopIn(*_tlLogo, 0);
    PopIn(*_tlWorldLogo, 0.1f);
    PopIn(*_newContentBadge, _delayNewContent);
    _audioBus->DispatchPlay(_music);
    _playButton->Show(_delayPlay);
    _parentsButton->Show(_delayParents);
}

void TitleStateIntro::OnDisable() {
    _audioBus->DispatchFadeOut(AudioGroup::MUSIC, 0.5f);
}

void TitleStateParents::OnCreate() {
    _grownupsWindow = _grownupsGatePopover->GetObject().Get<UIWindow>();
}

void TitleStateParents::OnEnable() {
    _grownupsGatePopover->EventSuccess.Bind(*this, &TitleStateParents::HandleEventSuccess);
    _grownupsWindow->TurnOn();
}

void TitleStateParents::OnDisable() {
    // The popover can be gone before this state is disabled, hence the check.
    if (_grownupsGatePopover) _grownupsGatePopover->EventSuccess.Unbind(*this);
}

void TitleStateParents::E_Close() {
    _grownupsWindow->TurnOff();
    _logic->GotoIntroState();
}

void TitleStateParents::HandleEventSuccess(bool success) {
    if (success) RaiseSceneLoadEvent();
}

}  // namespace TL::World::Title
