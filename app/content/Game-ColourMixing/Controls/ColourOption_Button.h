#pragma once

#include "app/content/Game-ColourMixing/ColourLookup.h"
#include "app/content/Game-ColourMixing/Controls/ColourMixing_GenericButton.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::ColourMixing {

/// A paint or an ink to choose. It cannot be chosen while its colour is in a vat.
class ColourOption_Button final : public ColourMixing_GenericButton {
public:
    ColourMixingColourName _colourName = ColourMixingColourName::NoResult;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxClicked;
    GameEvent_String* _colourOptionClickedEvent = nullptr;

    void OnDisableColourOptionButton(const std::string& colourName);
    void OnEnableColourOptionButton(const std::string& colourName);
    bool CanBeChosen() const { return _isEnabled; }
    void ButtonClicked() override;

private:
    bool _isEnabled = true;
};

}  // namespace TL::World::Game::ColourMixing
