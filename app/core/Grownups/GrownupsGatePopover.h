#pragma once

#include <string>
#include <vector>

#include "app/core/UI/GeneralUIButton.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"

namespace TL::World::Core::Grownups {

/// The age question: a year of birth, entered digit by digit. It opens, afresh, when its object is activated.
class GrownupsGatePopover final : public Component {
public:
    /// Somebody older than the one and younger than the other passes.
    static constexpr int MinimumAge = 17;
    static constexpr int MaximumAge = 110;

    /// True when passed; false when closed, or after too many wrong answers.
    Event<bool> EventSuccess;
    /// What shakes.
    Ref<Object> _panelRectTransform;
    /// One box for each digit of the answer.
    std::vector<Ref<Text>> _inputs;
    std::vector<Ref<GeneralUIButton>> _buttons;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voAskForHelp;
    AudioConfigAssetReference _sfxOpen, _sfxClose, _sfxSuccess, _sfxFail;

    void UE_NumberSelected(int digit);
    /// Does nothing: activating the object shows the panel.
    void Show() {}
    /// Shrinks the panel away. An answer that is being judged comes to nothing.
    void Hide();
    void Close() { EventSuccess.Raise(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Submit();
    bool CheckCorrectYear() const;
    Routine ReportSuccess();
    Routine ResetAfterWrongAnswer();

    void DoShow();
    void DoHide(float delay);
    void ForceHide() { GetObject()._scale = {0, 0}; }
    void Shake();
    void ClearInput();
    void EnableButtons();
    void DisableButtons();

    void PlaySFXOpen() const { _audioBus->DispatchPlay(_sfxOpen); }
    void PlaySFXClose() const { _audioBus->DispatchPlay(_sfxClose); }
    void PlaySFXSuccess() const { _audioBus->DispatchPlay(_sfxSuccess, 0.5f); }
    void PlaySFXFail() const { _audioBus->DispatchPlay(_sfxFail, 0.5f); }
    void PlayVOAskForHelp() const { _audioBus->DispatchPlay(_voAskForHelp); }

    std::size_t _inputIndex = 0;
    int _totalErrors = 0;
    std::string _inputCode;
    /// Cancelled by its id, because a window on the same object has a tween of its own.
    TweenId _pop{};
};

}  // namespace TL::World::Core::Grownups
