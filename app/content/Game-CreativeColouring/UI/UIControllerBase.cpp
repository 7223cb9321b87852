/*
 * Shows and hides a menu after a delay, keeping at most one of the two requests pending, and plays
 * its help audio if no Hide comes within HelpDelay of the base DoShow.
 */
#include "app/content/Game-CreativeColouring/UI/UIControllerBase.h"

namespace TL::World::CreativeColoring {

namespace {

constexpr std::string_view ANIMATOR_SHOW = "Show";
constexpr std::string_view ANIMATOR_HIDE = "Hide";
constexpr float HelpDelay = 3;

}  // namespace

void UIControllerBase::Show(float delay) {
    CancelPending();
    // The pointer names a virtual method, so the delayed call reaches a subclass's override.
    if (!_isShowing) CallAfter(delay, &UIControllerBase::DoShow);
}

void UIControllerBase::Hide(float delay) {
    CancelPending();
    // A Show(0.25) that is still waiting has just been cancelled, so the menu never opens and
    // there is nothing to hide.
    if (!_isShowing) return;
    CallAfter(delay, &UIControllerBase::DoHide);
    // Cancelled at the request, not in DoHide, so help cannot start during the delay.
    ClearHelp();
}

void UIControllerBase::CancelPending() {
    CancelCalls(&UIControllerBase::DoShow);
    CancelCalls(&UIControllerBase::DoHide);
}

void UIControllerBase::DoShow() {
    _isShowing = true;
    _animator->SetTrigger(ANIMATOR_SHOW);
    PlayHelp();
}

void UIControllerBase::DoHide() {
    _isShowing = false;
    _animator->SetTrigger(ANIMATOR_HIDE);
}

void UIControllerBase::PlayHelp() {
    CallAfter(HelpDelay, &UIControllerBase::PlayVOHelp);
}

void UIControllerBase::ClearHelp() {
    CancelCalls(&UIControllerBase::PlayVOHelp);
}

void UIControllerBase::PlayVOHelp() {
    _audioBus->DispatchPlay(_voHelp);
}

}  // namespace TL::World::CreativeColoring
