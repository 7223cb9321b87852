/*
 * Keeps the colour, level and filled flag of one vat, and passes level changes to the animator.
 * Hold fills the vat and UpdateFillAmount drains it.
 */
#pragma once

#include "app/content/Game-ColourMixing/ColourLookup.h"
#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Animation.h"
#include "engine/render/Renderer.h"

namespace TL::World::Game::ColourMixing {

/// A tank of colour.
class ColourMixingVat : public Component {
public:
    static constexpr int FULL = 100;

    ColourMixingVatName _vatName = ColourMixingVatName::CentreVat;
    Ref<SpriteRenderer> _tankColour;
    /// Scaled in y to show the level.
    Ref<Object> _tankColourPivot;
    ColourMixingVat_Animation* _animator = nullptr;
    GameEvent_String* _updateMixButtonColour01Event = nullptr;
    GameEvent_String* _updateMixButtonColour02Event = nullptr;

    /// NoResult until it is first filled.
    const ColourMixingColour& VatColour() const { return _vatColour; }
    // This is the test for an empty vat, since VatColour keeps the last colour after draining.
    bool IsFilled() const { return _isFilled; }
    int FillAmount() const { return _fillAmount; }
    ColourMixingVatName VatName() const { return _vatName; }

    // Callers must not take more than is left, as the level is not clamped. At 25, taking 25 gives
    // 0 and clears the flag.
    virtual void UpdateFillAmount(int amountRemoved) {
        _fillAmount -= amountRemoved;
        _animator->UpdateFillLevel(_fillAmount, *_tankColourPivot);
        if (_fillAmount <= 0) _isFilled = false;
    }

protected:
    // Sets the level to 100 without moving the pivot, so showing the rise is up to the caller.
    void Hold(const ColourMixingColour& colour) {
        _vatColour = colour;
        _fillAmount = FULL;
        _isFilled = true;
        _tankColour->_color = colour.Colour;
    }

private:
    ColourMixingColour _vatColour;
    bool _isFilled = false;
    int _fillAmount = 0;
};

}  // namespace TL::World::Game::ColourMixing
