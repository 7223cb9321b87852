#pragma once

#include <array>

#include "app/content/Game-ColourMixing/Vats/ColourMixingVat.h"
#include "app/core/Utils/SharedValues.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerEvents.h"

namespace TL::World::Game::ColourMixing {

/// A vat that the child fills with one paint or ink, and whose pipe feeds the centre vat.
class ColourMixingVat_Side final : public ColourMixingVat, public IPointerHandler {
public:
    /// A shape tells the colours apart too: for red or cyan, for yellow, and for blue or magenta.
    std::array<SpritePtr, 3> _colourShapes;
    Ref<SpriteRenderer> _colourShape;
    /// Shown while the vat is selected.
    Ref<Object> _highlight;
    Ref<SpriteRenderer> _pipeColour;
    Ref<Object> _pipeColourPivot;
    Ref<Collider2D> _collider;
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_String* _vatClickedEvent = nullptr;
    GameEvent_String* _vatFilledEvent = nullptr;
    GameEvent_String* _enableColourOptionEvent = nullptr;

    bool IsSelected() const { return _isSelected; }

    /// Does nothing for the colour it holds. The colour it replaces can be chosen again.
    void FillVat(const ColourMixingColour& colour);
    void UpdateFillAmount(int amountRemoved) override;
    void OnHighlightVat(const std::string& selectedVat);
    /// Once mixing has begun, the vat takes no more taps.
    void OnPlayMixAnimation() { _collider->SetEnabled(false); }
    void OnPointerDown(const PointerEvent& event) override;

private:
    void SetColourShape(ColourMixingColourName colourName);

    bool _isSelected = false;
};

}  // namespace TL::World::Game::ColourMixing
