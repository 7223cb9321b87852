/*
 * Animates a brush button as it is chosen or tinted, and reports taps through Event_Selected; the
 * mark itself is moved by the listener.
 */
#include "app/content/Game-CreativeColouring/UI/UIToolButton.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

namespace TL::World::CreativeColoring {

namespace {

constexpr float SelectedX = -100;
constexpr float ChangeTime = 0.25f;

}  // namespace

void UIToolButton::Slide(bool selected) {
    _isSelected = selected;
    // Stops a slide still under way, so a Deselect followed at once by Select ends at -100, not 0.
    CancelTweens(*_transformInner);
    TweenMoveX(*_transformInner, selected ? SelectedX : 0, ChangeTime).SetEase(Ease::InOutSine);
}

void UIToolButton::SetColor(Color colour) {
    CancelTweens(*_imageOverlay);
    TweenColor(*_imageOverlay->Get<Image>(), colour, ChangeTime);
}

void UIToolButton::OnPointerClick(const PointerEvent&) {
    PlaySFXSelect();
    PlayVOToolName();
    Event_Selected.Raise(*this);
}

}  // namespace TL::World::CreativeColoring
