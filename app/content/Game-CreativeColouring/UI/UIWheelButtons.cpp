/*
 * Handles taps on wheel segments: each plays its sounds, then raises its event with the tap, whose
 * position the wheel uses for its particles. Marking the segment is left to the wheel.
 */
#include "app/content/Game-CreativeColouring/UI/UIWheelButtons.h"

#include "engine/ui/Image.h"
#include "engine/ui/VisibleHitTest.h"

namespace TL::World::CreativeColoring {

void UIWheelButton::Announce(const AudioConfigAssetReference& name) const {
    _audioBus->DispatchPlay(_sfxSelect);
    _audioBus->DispatchPlay(name);
}

void UIColorWheelButton::OnPointerClick(const PointerEvent& event) {
    Announce(_voColorName);
    Event_Selected.Raise(*this, event);
}

void UIPatternWheelButton::OnCreate() {
    // The result is used unchecked, so the button needs an image for GetInChildren to find.
    GetObject().GetInChildren<Image>()->GetObject().Add<VisibleHitTest>();
}

void UIPatternWheelButton::OnPointerClick(const PointerEvent& event) {
    Announce(_voPatternName);
    Event_Selected.Raise(*this, event);
}

}  // namespace TL::World::CreativeColoring
