/*
 * Each time the menu is enabled, reads both mute states back into the toggles and then turns the
 * window on.
 */
#include "app/content/GrownUps/GrownupsStateMenu.h"

namespace TL::World::Grownups {

void GrownupsStateMenu::OnEnable() {
    _audioBus->DispatchGetMuteState(AudioGroup::MUSIC, {*this, &GrownupsStateMenu::HandleGetMusicMuteState});
    _audioBus->DispatchGetMuteState(AudioGroup::SFX, {*this, &GrownupsStateMenu::HandleGetSfxMuteState});
    _window->TurnOn();
}

}  // namespace TL::World::Grownups
