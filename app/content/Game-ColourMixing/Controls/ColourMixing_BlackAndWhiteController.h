#pragma once

#include "app/core/Utils/SharedValues.h"
#include "characters/CharacterType.h"
#include "characters/TintlingCharacter.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::ColourMixing {

/// Takes the taps on Black and White, who darken and lighten the mix.
class ColourMixing_BlackAndWhiteController final : public Component, public IPointerHandler {
public:
    static constexpr std::string_view BLACK = "Black";
    static constexpr std::string_view WHITE = "White";

    AudioBus* _audioBus = nullptr;
    /// Said when a disabled character is tapped.
    AudioConfigAssetReference _voUndoPrompt;
    Ref<TintlingCharacter> _characterBlack;
    Ref<TintlingCharacter> _characterWhite;
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_Void* _charactersEnteredEvent = nullptr;
    GameEvent_Void* _charactersExitedEvent = nullptr;
    GameEvent_String* _characterClickedEvent = nullptr;

    /// The character who was tapped reaches for the centre vat.
    void OnTouchVat();
    void OnEnableCharacter() { _blackIsDisabled = _whiteIsDisabled = false; }
    void OnDisableCharacter() { _blackIsDisabled = _whiteIsDisabled = true; }
    void SendCharactersEnteredEvent() { _charactersEnteredEvent->Raise(); }
    void SendCharactersExitedEvent() { _charactersExitedEvent->Raise(); }
    /// An object whose name contains "Black" is Black; any other is White.
    void OnPointerDown(const PointerEvent& event) override;

private:
    CharacterType _clickedCharacter = CharacterType::None;
    bool _blackIsDisabled = false;
    bool _whiteIsDisabled = false;
};

}  // namespace TL::World::Game::ColourMixing
