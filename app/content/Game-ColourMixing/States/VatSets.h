#pragma once

#include "app/content/Game-ColourMixing/ColourMixing_Logic.h"

namespace TL::World::Game::ColourMixing {

/// The paint (red, yellow, blue) and ink (cyan, yellow, magenta) vat sets, for the states that choose between them.
struct VatSets {
    static constexpr float VAT_SHOWN_YPOSITION = -3.75f;
    static constexpr float VAT_HIDDEN_YPOSITION = -12;

    Ref<Object> _rybVats;
    SideVatPair _rybSideVats;
    Ref<ColourMixingVat_Centre> _rybCentreVat;
    LeverPair _rybLevers;
    Ref<Object> _rybMixButton;

    Ref<Object> _cymVats;
    SideVatPair _cymSideVats;
    Ref<ColourMixingVat_Centre> _cymCentreVat;
    LeverPair _cymLevers;
    Ref<Object> _cymMixButton;

    /// Activates one set, makes it the driver's, and returns the other.
    Object& UseVats(ColourMixing_Logic& logic, bool isCYMMode) const {
        if (isCYMMode) {
            logic.ChangeVats(true, _cymVats, _cymSideVats, _cymCentreVat, _cymLevers, _cymMixButton);
        } else {
            logic.ChangeVats(false, _rybVats, _rybSideVats, _rybCentreVat, _rybLevers, _rybMixButton);
        }
        logic.Vats().SetActive(true);
        return isCYMMode ? *_rybVats : *_cymVats;
    }
};

}  // namespace TL::World::Game::ColourMixing
