/*
 * Adds two tinted halves and a click event to the generic button. Colours arrive as names and are
 * looked up in the table; presses are handled by the base class.
 */
#pragma once

#include <memory>

#include "app/content/Game-ColourMixing/ColourLookup.h"
#include "app/content/Game-ColourMixing/Controls/ColourMixing_GenericButton.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/render/Renderer.h"

namespace TL::World::Game::ColourMixing {

/// The mix button. Its halves show the side vats' colours, and later the mix.
class ColourMixingButton final : public ColourMixing_GenericButton {
public:
    std::shared_ptr<DataConfigColourMixingColours> _colours;
    Ref<SpriteRenderer> _colour01;
    Ref<SpriteRenderer> _colour02;
    GameEvent_Void* _mixButtonClickedEvent = nullptr;

    void OnUpdateColour01(const std::string& colourName) {
        // An unknown name is logged and paints the half with the fallback entry's colour.
        _colour01->_color = LookUpColour(*_colours, colourName).Colour;
    }
    void OnUpdateColour02(const std::string& colourName) {
        _colour02->_color = LookUpColour(*_colours, colourName).Colour;
    }
    // The base calls this only after checking the interaction switch and that the button is shown.
    void ButtonClicked() override { _mixButtonClickedEvent->Raise(); }
};

}  // namespace TL::World::Game::ColourMixing
