/*
 * Takes a new colour into a side vat and passes it on to the colour options, the mix button, the
 * pipe and the tank. Later removals drive the pipe alone, by whether paint is left.
 */
#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Side.h"

namespace TL::World::Game::ColourMixing {

void ColourMixingVat_Side::FillVat(const ColourMixingColour& colour) {
    // Read before Hold replaces it, because the option to be enabled again is that of the old
    // colour. NoResult means that there was none.
    const ColourMixingColourName previous = VatColour().ColourName;
    if (colour.ColourName == previous) return;
    if (previous != ColourMixingColourName::NoResult) _enableColourOptionEvent->Raise(NameOf(previous));

    Hold(colour);
    const std::string name = NameOf(colour.ColourName);
    if (_vatName == ColourMixingVatName::LeftVat) _updateMixButtonColour01Event->Raise(name);
    if (_vatName == ColourMixingVatName::RightVat) _updateMixButtonColour02Event->Raise(name);
    SetColourShape(colour.ColourName);
    _pipeColour->_color = colour.Colour;
    _animator->UpdateFillLevel(FULL, *_tankColourPivot);
    _vatFilledEvent->Raise(name);
}

void ColourMixingVat_Side::SetColourShape(ColourMixingColourName colourName) {
    using enum ColourMixingColourName;
    // Three sprites serve five colours, and any other colour leaves the shape as it was.
    if (colourName == Red || colourName == Cyan) _colourShape->_sprite = _colourShapes[0];
    if (colourName == Yellow) _colourShape->_sprite = _colourShapes[1];
    if (colourName == Blue || colourName == Magenta) _colourShape->_sprite = _colourShapes[2];
}

void ColourMixingVat_Side::UpdateFillAmount(int amountRemoved) {
    // The base class goes first, so that IsFilled is asked after the removal.
    ColourMixingVat::UpdateFillAmount(amountRemoved);
    if (IsFilled()) {
        _animator->FillPipe(*_pipeColourPivot);
    } else {
        _animator->EmptyPipe(*_pipeColourPivot, _vatName);
    }
}

void ColourMixingVat_Side::OnHighlightVat(const std::string& selectedVat) {
    _isSelected = selectedVat == EnumName(_vatName);
    _highlight->SetActive(_isSelected);
}

void ColourMixingVat_Side::OnPointerDown(const PointerEvent&) {
    if (_interactionIsEnabled->Value()) _vatClickedEvent->Raise(NameOf(_vatName));
}

}  // namespace TL::World::Game::ColourMixing
