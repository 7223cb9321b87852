/*
 * Keeps a segment's colour, empty mark and drop collider in step as its hue is given, taken away
 * and brought back.
 */
#include "app/content/Game-OrderOfTheHues/SegmentDropZone.h"

#include "characters/TintlingColours.h"
#include "engine/animation/Tween.h"

namespace TL::World::GameOrderOfTheHues {

void SegmentDropZone::SetIsMissing(bool missing) {
    _dropIsEnabled = missing;
    _collider->SetEnabled(missing);
}

void SegmentDropZone::SetHue(CharacterType character) {
    _dropIsEnabled = false;
    _character = character;
    _color = TintlingColours::CharacterTypeToColor(character);
    _particles->SetStartColor(_color);
    ShowColour();
}

void SegmentDropZone::Reveal() {
    ShowColour();
    _particles->Play();
}

void SegmentDropZone::Hide() {
    constexpr float seconds = 0.15f;
    // Ends any earlier fade, so that two never work on the same sprite.
    CancelTweens(_innerSprite->GetObject());
    TweenColor(*_innerSprite, Color::White(), seconds);
    _emptyMark->SetActive(true);
}

void SegmentDropZone::ShowColour() {
    // A fade still running from Hide would go on painting the sprite white over the restored
    // colour.
    CancelTweens(_innerSprite->GetObject());
    _innerSprite->_color = _color;
    _emptyMark->SetActive(false);
}

}  // namespace TL::World::GameOrderOfTheHues
