#pragma once

#include "app/content/Pathway/States/StateIntroBase.h"
#include "app/core/Character/CharacterInfoData.h"
#include "app/core/Profile/Events/ProfileEvents.h"

namespace TL::World::Pathway {

/// The first meeting: the Tintling greets the child, which unlocks its pathway and colours the scenery.
class StateEnterNew final : public StateIntroBase {
public:
    GameEvent_ProgressReward* _eventProgressReward = nullptr;
    GameEvent_CharacterType* _eventPathwayUnlocked = nullptr;

protected:
    void OnEnable() override;
    void DoStart() override;

private:
    void PlayVOCharacterName();
    void PlayVOCharacterCatchphrase();
    void HandleCharacterCatchphraseComplete() { RaiseReward(); }
    void RaiseReward();

    Ref<TintlingCharacter> _character;
    std::shared_ptr<CharacterInfoData> _characterInfo;
};

}  // namespace TL::World::Pathway
