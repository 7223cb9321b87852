/*
 * Fetches the character before dispatching the welcome, because SayCatchphrase, which is passed
 * along as its callback, plays through that reference.
 */
#include "app/content/Game-DressingUp/States/StateIntro.h"

namespace TL::World::GameDressingUp {

void StateIntro::OnEnable() {
    _character = _data->character->GetObject().Get<TintlingCharacter>();
    _audioBus->DispatchPlay(_voIntro, 0, {*this, &StateIntro::SayCatchphrase});
    Continue();
}

void StateIntro::SayCatchphrase() {
    _character->PlayVO(_data->characterInfo->voCatchphrase);
}

}  // namespace TL::World::GameDressingUp
