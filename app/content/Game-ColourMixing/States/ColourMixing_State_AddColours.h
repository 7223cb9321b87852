#pragma once

#include "app/content/Game-ColourMixing/Controls/ColourOptionsPanelController.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"

namespace TL::World::Game::ColourMixing {

/// The child fills the two side vats from the option panel, and presses the mix button.
class ColourMixing_State_AddColours final : public ColourMixing_StateBase {
public:
    AudioGroup _voGroup = AudioGroup::VO;
    AudioConfigAssetReference _voIntro;
    AudioConfigAssetReference _voPickPaintColour, _voPickInkColour;
    AudioConfigAssetReference _voPickAnotherPaintColour, _voPickAnotherInkColour;
    AudioConfigAssetReference _voTapOtherVat;
    AudioConfigAssetReference _voUseYourPaintsToMix, _voUseYourInksToMix;
    AudioConfigAssetReference _sfxVatSelected, _sfxVatFill, _sfxMixButton;
    Ref<ColourOptionsPanelController> _colourOptionsPanel;
    Ref<Object> _rybColours, _cymColours;
    Vec2 _pulseSize{1.25f, 1.25f};
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_Void* _hideColourOptionsPanelEvent = nullptr;
    GameEvent_String* _disableColourOptionEvent = nullptr;
    GameEvent_String* _highlightVatEvent = nullptr;

    void ShowColourOptionsPanel(bool isCYMMode, bool isCYMEnabled);
    void OnColourOptionsPanelRevealed() { StartRoutine(PromptAfterIntro()); }
    void OnVatSelected(const std::string& selectedVat);
    void OnColourOptionClicked(const std::string& colourName);
    void OnVatFilled(const std::string& colourName);
    void OnMixButtonClicked();
    void OnSwapMode();

    void GoToSwapModeState() { _logic->GoToSwapModes(); }
    void GoToNextState() override { _logic->GoToMixColours(); }
    void GoToPreviousState() override { _logic->GoToPickItem(); }

protected:
    void OnEnable() override;

private:
    void IntroVOComplete() { _introVOComplete = true; }
    Routine PromptAfterIntro();
    /// The selected vat, else the first empty one, else the left.
    ColourMixingVat_Side& FindVatToFill() const;
    bool BothVatsFilled() const;
    void PulseMixButton() const;

    /// The intro is waited for only on the first visit.
    bool _introVOComplete = false;
};

}  // namespace TL::World::Game::ColourMixing
