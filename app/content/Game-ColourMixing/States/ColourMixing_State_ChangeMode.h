#pragma once

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/content/Game-ColourMixing/States/VatSets.h"

namespace TL::World::Game::ColourMixing {

/// One vat set sinks through the floor and the other rises. Each keeps what it holds.
class ColourMixing_State_ChangeMode final : public ColourMixing_StateBase, public VatSets {
public:
    AudioConfigAssetReference _sfxSwapVats;
    AudioConfigAssetReference _sfxDing;
    GameEvent_Void* _hideColourOptionsPanelEvent = nullptr;

    void GoToNextState() override { _logic->GoToAddColours(); }

protected:
    void OnEnable() override;

private:
    void OnVatsChanged();
};

}  // namespace TL::World::Game::ColourMixing
