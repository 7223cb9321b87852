/*
 * Stores the chosen tool and colour and tells the listeners of each change. The values are written
 * first and the states set afterwards, since a listener reads the values when it hears of a state.
 */
#include "app/content/Game-CreativeColouring/CreativeColouringData.h"

#include "app/content/Game-CreativeColouring/UI/UIToolButton.h"
#include "characters/TintlingColours.h"

namespace TL::World::CreativeColoring {

void CreativeColouringData::SetDefaults(UIToolButton& brush, CharacterType characterColor) {
    const Color colour = TintlingColours::CharacterTypeToColor(characterColor);
    _defaultBrush = brush;
    patternTexture = nullptr;
    _defaultColor = characterColor;
    _hasPainted = false;
    particleColor = {colour};
    // A new object rather than a changed one, so whoever still holds the old colour keeps it.
    pointColor = std::make_shared<PaintingPointColor>(colour);
    brushConfig = defaultBrushConfig();
    SetCurrentColorState(UIColorState::Paint);
    SetCurrentToolState(UIToolState::Brush);
    Event_DefaultsUpdate.Raise();
}

void CreativeColouringData::Painted() {
    _hasPainted = true;
    Event_Painted.Raise();
}

void CreativeColouringData::SetCurrentToolState(UIToolState state) {
    // The exchange stores the new state before the event goes out, so a listener that asks for the
    // current state gets the new one.
    Event_ToolUpdated.Raise(state, std::exchange(_currentToolState, state));
}

void CreativeColouringData::SetCurrentColorState(UIColorState state) {
    Event_ColorUpdated.Raise(state, std::exchange(_currentColorState, state));
}

std::shared_ptr<PaintingBrush> CreativeColouringData::defaultBrushConfig() const {
    return _defaultBrush ? _defaultBrush->info().brushConfig() : nullptr;
}

}  // namespace TL::World::CreativeColoring
