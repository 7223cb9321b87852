/*
 * Runs a button's showing, hiding, pressing and colouring. `_isShowing` records whether the face
 * is meant to be seen, and `_isEnabled` whether presses count; `Show` and `Hide` change both,
 * while `Enable` and `Disable` change only the second. Reveal and press animations both scale
 * `_innerTransform`, so each cancels what is running there before it starts. A click plays the
 * voice and then raises the events.
 */
#include "app/core/UI/GeneralUIButton.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

namespace TL::UI {

namespace {

constexpr float ColourFadeTime = 0.5f;
constexpr std::string_view ShowCall = "Show";

Image* ImageOf(const Ref<Object>& part) {
    return part ? part->Get<Image>() : nullptr;
}

}  // namespace

void GeneralUIButton::OnCreate() {
    // Must come first, because `SnapToRest` picks the face's scale from it.
    _isShowing = !_hideOnAwake;
    SetAcceptsPresses(_isShowing);
    SnapToRest();
    UpdateColours(false);
}

void GeneralUIButton::OnStart() {
    if (_showOnStart) Show(_showStartDelay);
}

void GeneralUIButton::OnDisable() {
    CancelCalls(ShowCall);
    CancelPressTweens();
    // Otherwise it would come back half grown, or looking pressed.
    _pointerIsDown = false;
    SnapToRest();
}

void GeneralUIButton::Show(float delay) {
    // Made under a name, so that an immediate `Show` or `OnDisable` can call it off.
    CallAfter(delay, ShowCall, [this] { Show(); });
}

void GeneralUIButton::Show() {
    Enable();
    _isShowing = true;
    CancelCalls(ShowCall);
    CancelRevealTween();
    TweenScale(*_innerTransform, 1.f, ANIMATION_SHOW_TIME).SetEase(Ease::OutBack);
    PlaySFXShow();
}

void GeneralUIButton::Hide() {
    if (!_isShowing) return;
    Disable();
    _isShowing = false;
    CancelRevealTween();
    TweenScale(*_innerTransform, 0.f, ANIMATION_HIDE_TIME).SetEase(Ease::InSine);
}

void GeneralUIButton::Enable() {
    SetAcceptsPresses(true);
}

void GeneralUIButton::Disable() {
    SetAcceptsPresses(false);
}

void GeneralUIButton::SetAcceptsPresses(bool accepts) {
    _isEnabled = accepts;
    // With the hit area off as well, the button no longer catches touches while it is disabled.
    if (auto* hitArea = GetObject().Get<Image>()) hitArea->SetEnabled(accepts);
}

void GeneralUIButton::SetColor(Color colour) {
    if (!_canUpdateColor) return;
    _colour = colour;
    UpdateColours(true);
}

void GeneralUIButton::UpdateColours(bool transition) {
    if (!_canUpdateColor) return;
    // The inner transform may itself be a coloured part. Its tweens are left running then, since
    // cancelling them would also stop a reveal or press halfway.
    for (const Ref<Object>& part : _colorTransforms) {
        Image* image = ImageOf(part);
        if (!image) continue;
        // A fade that is still running would paint over the new colour.
        if (part != _innerTransform) CancelTweens(*part);
        // A hidden button takes the colour at once, as there is no fade to see.
        if (transition && _isShowing) {
            TweenColor(*image, _colour, ColourFadeTime);
        } else {
            image->_color = _colour;
        }
    }
    if (_particles) _particles->SetStartColor(_colour);
}

void GeneralUIButton::OnPointerDown(const PointerEvent&) {
    if (!_isEnabled) return;
    _pointerIsDown = true;
    AnimatePress(true);
    if (_particles) _particles->Play();
    PlaySFXPress();
}

void GeneralUIButton::OnPointerUp(const PointerEvent&) {
    // Tests the press rather than `_isEnabled`, so a button disabled under the finger still
    // springs back, while a release without an accepted press does nothing.
    if (!std::exchange(_pointerIsDown, false)) return;
    AnimatePress(false);
}

void GeneralUIButton::OnPointerClick(const PointerEvent&) {
    if (!_isEnabled) return;
    PlayVOClick();
    Event_Click.Raise();
    _eventPressed.Raise();
}

void GeneralUIButton::AnimatePress(bool down) const {
    const float time = down ? ANIMATION_DOWN_TIME : ANIMATION_UP_TIME;
    const Ease ease = down ? Ease::Linear : Ease::OutSine;
    // This also stops a reveal that is under way; the scale tween at the end carries the face on
    // from wherever it had got to.
    CancelPressTweens();
    if (Image* shading = ImageOf(_shadingUpTransform)) TweenAlpha(*shading, down ? 0 : 1, time).SetEase(ease);
    if (Image* shading = ImageOf(_shadingDownTransform)) TweenAlpha(*shading, down ? 1 : 0, time).SetEase(ease);
    if (_shadowTransform) TweenMoveY(*_shadowTransform, down ? 0 : SHADOW_UP_Y, time).SetEase(ease);
    // A button that was hidden under the finger does not come back when the finger lifts.
    const float restScale = _isShowing ? 1 : 0;
    TweenScale(*_innerTransform, down ? DOWN_SCALE : restScale, time).SetEase(ease);
}

// Sets at once the state that `AnimatePress(false)` moves towards, for when nothing should be seen
// moving.
void GeneralUIButton::SnapToRest() const {
    if (Image* shading = ImageOf(_shadingUpTransform)) shading->_color.a = 1;
    if (Image* shading = ImageOf(_shadingDownTransform)) shading->_color.a = 0;
    if (_shadowTransform) _shadowTransform->_position.y = SHADOW_UP_Y;
    if (_innerTransform) _innerTransform->_scale = Vec2(_isShowing ? 1.f : 0.f);
}

void GeneralUIButton::CancelRevealTween() const {
    if (_innerTransform) CancelTweens(*_innerTransform);
}

void GeneralUIButton::CancelPressTweens() const {
    for (const auto& part : {_shadingUpTransform, _shadingDownTransform, _shadowTransform, _innerTransform}) {
        if (part) CancelTweens(*part);
    }
}

void GeneralUIButton::Play(const AudioConfigAssetReference& sound) const {
    // Sounds are optional: without a bus or a valid reference the button stays silent.
    if (_audioBus && sound.IsValid()) _audioBus->DispatchPlay(sound);
}

}  // namespace TL::UI
