/*
 * Runs the age question from opening to verdict. Activation resets the state and grows the panel;
 * each key fills the next box, and the last box submits the year. The keys are disabled while an
 * answer is judged. After a short wait, a routine either reports success or clears the boxes for
 * another try.
 */
#include "app/core/Grownups/GrownupsGatePopover.h"

namespace TL::World::Core::Grownups {

namespace {

constexpr int ErrorsBeforeHelp = 2;
constexpr int ErrorsAllowed = 3;
/// An empty box shows a faint zero, so that it is not taken for a digit that was entered.
constexpr float EmptyBoxAlpha = 0.2f;

}  // namespace

void GrownupsGatePopover::OnEnable() {
    // The scale must be zero before DoShow, which grows the panel from wherever it stands.
    ForceHide();
    EnableButtons();
    DoShow();
    _totalErrors = 0;
    ClearInput();
}

void GrownupsGatePopover::OnDisable() {
    DisableButtons();
    StopAllRoutines();
}

void GrownupsGatePopover::UE_NumberSelected(int digit) {
    if (_inputIndex >= _inputs.size()) {
        StartRoutine(ResetAfterWrongAnswer());
        return;
    }
    Text& box = *_inputs[_inputIndex++];
    box._text = std::to_string(digit);
    box._color.a = 1;
    _inputCode += box._text;
    // There is no confirm key: filling the last box submits.
    if (_inputIndex == _inputs.size()) Submit();
}

void GrownupsGatePopover::Submit() {
    StopAllRoutines();
    DisableButtons();
    if (CheckCorrectYear()) {
        PlaySFXSuccess();
        DoHide(0.5f);
        StartRoutine(ReportSuccess());
    } else {
        PlaySFXFail();
        Shake();
        StartRoutine(ResetAfterWrongAnswer());
    }
}

bool GrownupsGatePopover::CheckCorrectYear() const {
    const int age = App().CurrentYear() - std::stoi(_inputCode);
    // Both limits are exclusive. In 2030, a birth year of 2012 gives 18 and passes, while 2013
    // gives 17 and fails; 1920 gives 110 and fails too.
    return age > MinimumAge && age < MaximumAge;
}

Routine GrownupsGatePopover::ReportSuccess() {
    // Outlasts the hiding, which takes 0.5 seconds of delay and 0.25 of shrinking.
    co_await Seconds(0.8f);
    EventSuccess.Raise(true);
}

Routine GrownupsGatePopover::ResetAfterWrongAnswer() {
    co_await Seconds(0.5f);
    ClearInput();
    // The second and third mistakes play the help prompt and give the keys back; the fourth plays
    // it and raises false.
    if (++_totalErrors >= ErrorsBeforeHelp) PlayVOAskForHelp();
    if (_totalErrors > ErrorsAllowed) {
        EventSuccess.Raise(false);
    } else {
        EnableButtons();
    }
}

void GrownupsGatePopover::Hide() {
    // Drops a waiting ReportSuccess or reset, so neither acts after the popover was told to hide.
    StopAllRoutines();
    DisableButtons();
    DoHide(0.1f);
}

void GrownupsGatePopover::DoShow() {
    PlaySFXOpen();
    CancelTween(_pop);
    _pop = TweenScale(GetObject(), 1.f, 0.35f).SetDelay(0.1f).SetEase(Ease::OutBack).Id();
}

void GrownupsGatePopover::DoHide(float delay) {
    PlaySFXClose();
    CancelTween(_pop);
    _pop = TweenScale(GetObject(), 0.f, 0.25f).SetDelay(delay).SetEase(Ease::InSine).Id();
}

void GrownupsGatePopover::Shake() {
    CancelTweens(*_panelRectTransform);
    // A shake cut short can leave the panel off centre, and the next would start from there.
    _panelRectTransform->_position.x = 0;
    TweenMoveX(*_panelRectTransform, 15, 0.25f).SetEase(Ease::Shake).Loop(2);
}

void GrownupsGatePopover::ClearInput() {
    _inputIndex = 0;
    _inputCode.clear();
    for (const auto& box : _inputs) {
        box->_text = std::to_string(0);
        box->_color.a = EmptyBoxAlpha;
    }
}

void GrownupsGatePopover::EnableButtons() {
    for (const auto& button : _buttons) button->Enable();
}

void GrownupsGatePopover::DisableButtons() {
    for (const auto& button : _buttons) {
        if (button) button->Disable();
    }
}

}  // namespace TL::World::Core::Grownups
