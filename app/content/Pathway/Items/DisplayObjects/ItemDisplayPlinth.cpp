/*
 * Shows the picture that matches a plinth's content and character, and colours the plinth when it
 * is first touched. OnEnable finds the colour component and picks the icon, so _contentType,
 * _character and _icons must be set by then. Init and Interaction both colour through ColourMagic,
 * which does nothing if that component was not found.
 */
#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayPlinth.h"

#include "engine/animation/Tween.h"

namespace TL::World::Pathway {

namespace {

// Two games have pictures that vary with the character. Creative colouring with Blue gives "-blue"
// and with any character outside the three named gives "-all"; other content gets no suffix. The
// range check for GameOrderOfHue relies on the order of the CharacterType values.
std::string_view IconVariant(ContentType content, CharacterType character) {
    using enum CharacterType;
    if (content == ContentType::GameOrderOfHue) return character >= Red && character <= Yellow ? "-1" : "-2";
    if (content != ContentType::GameCreativeColouring) return "";
    switch (character) {
        case Red: return "-red";
        case Blue: return "-blue";
        case Yellow: return "-yellow";
        default: return "-all";
    }
}

}  // namespace

void ItemDisplayPlinth::OnEnable() {
    _colourMagic = GetObject().Get<ItemColourMagic>();
    if (!_colourMagic) Log::Error("[ActivityDisplayPlinth] Could not find an ColourMagic.");
    SetIconState();
}

void ItemDisplayPlinth::SetIconState() {
    std::string state = fmt::format("Icon-{}", EnumName(_contentType));
    Log::Info("[ItemDisplayPlinth] Set Icon State: {}", state);
    // The finished name, such as "Icon-GameCreativeColouring-blue", has to match a state in
    // _icons.
    state += IconVariant(_contentType, _character);
    Log::Info("state={}", state);
    _activeIcon = _icons->ChangeState(std::string_view(state));
}

void ItemDisplayPlinth::Init(bool completed) {
    ItemDisplayBase::Init(completed);
    if (completed) ColourMagic(true);
}

void ItemDisplayPlinth::Interaction() {
    TweenScale(GetObject(), GetObject()._scale * 1.1f, 0.3f).SetEase(Ease::OutSine).PingPong(1);
    // The bounce answers every touch, but the colouring runs only on the first.
    if (!_completed) ColourMagic(false);
    _completed = true;
    // A video plays over the hub, so no new visit would take the star away once it has been seen.
    if (_newContentStar) _newContentStar->SetActive(false);
}

void ItemDisplayPlinth::ColourMagic(bool instant) {
    Log::Info("TODO: colourmagic on the plinths should happend when you return from the activity.");
    if (!_colourMagic) return;
    _colourMagic->Event_Complete.Bind(*this, &ItemDisplayPlinth::OnColourMagicComplete);
    _colourMagic->Colourise(_color, instant);
}

}  // namespace TL::World::Pathway
