/*
 * Applies the loaded sprites, the character's colour and the character itself to the room, and
 * only then raises the scene-ready event. It relies on the shared data being filled already, and
 * does not continue by itself: that waits for UE_TransitionAnimationComplete.
 */
#include "app/content/Game-DressingUp/States/StateSetup.h"

#include "app/core/Data/ActivityFrame.h"
#include "app/core/UI/Buttons.h"

namespace TL::World::GameDressingUp {

namespace {

constexpr Color Wall = Color::FromHex(0xfff1d9);
/// White furniture would be lost against the usual wall.
constexpr Color WallBehindWhite = Color::FromHex(0xbcd6ee);

}  // namespace

void StateSetup::OnEnable() {
    SetSprites();
    SetColours();
    // Without a character the ready event is not raised; the scene is given up instead.
    if (!PlaceCharacter()) return GiveUpScene();
    _eventSceneReady->Raise();
}

void StateSetup::SetSprites() {
    _doorSpriteRenderer->_sprite = _data->door;
    _windowSpriteRenderer->_sprite = _data->window;
    _wardrobeIconSpriteRenderer->_sprite = _data->icon;
}

void StateSetup::SetColours() {
    const Color colour = _data->characterColor();
    _camera->_background = _data->characterInfo->character == CharacterType::White ? WallBehindWhite : Wall;
    for (const auto& furniture :
         {_carpetSpriteRenderer, _wardrobeTopSpriteRenderer, _wardrobeBtmSpriteRenderer, _tableSpriteRenderer}) {
        furniture->_color = colour;
    }
    for (const auto& decoration : _decorations) decoration->_color = colour.WithAlpha(decoration->_color.a);
    for (const auto& corner : {_frameCornerTL, _frameCornerTR, _frameCornerBL, _frameCornerBR}) corner->_color = colour;
    _particleSystem->SetStartColor(colour);
    RecolourRoundButton(*_backButton, colour);
}

bool StateSetup::PlaceCharacter() {
    Object* character = _data->characterTemplate->TryInstantiate(*_characterContainer);
    if (!character) return false;
    // Relative to the container, so the character stands exactly there whatever position its
    // template holds.
    character->_position = {0, 0, 0};
    // Shared through the data because StateIntro finds the character to speak with from here.
    _data->character = character->Get<CharacterPropController>();
    character->Get<TintlingCharacter>()->PlayPopIn();
    return true;
}

}  // namespace TL::World::GameDressingUp
