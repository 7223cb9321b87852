#pragma once

#include "app/content/Pathway/States/StateIntroBase.h"

namespace TL::World::Pathway {

/// The entry from the house, in a new outfit.
class StateReturnFromDressingUp final : public StateIntroBase {
protected:
    void OnEnable() override {
        Log::Info("[StateReturnFromDressingUp] Enter");
        SetCharacterPosition(_pathwayData->characterSpawnPosition);
        _help->Setup(true);
        RaiseSceneLoadedEvent();
        ShowCharacter();
    }
};

}  // namespace TL::World::Pathway
