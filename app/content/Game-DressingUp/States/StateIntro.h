#pragma once

#include "app/content/Game-DressingUp/States/StateBase.h"
#include "core/AudioManager/AudioBus.h"

namespace TL::World::GameDressingUp {

/// Starts the welcome, which the character's catchphrase follows, and moves on without waiting for either.
class StateIntro final : public StateBase {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voIntro;

protected:
    void OnEnable() override;

private:
    void SayCatchphrase();

    Ref<TintlingCharacter> _character;
};

}  // namespace TL::World::GameDressingUp
