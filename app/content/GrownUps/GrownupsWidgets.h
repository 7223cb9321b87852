#pragma once

#include <string>

#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIWindow.h"

// The pieces that the grown-ups' screens are made of.
namespace TL::World::Grownups {

constexpr Color OverlayColour = Palette::Ink.WithAlpha(0.75f);

/// A white icon on a coloured disc.
Object& AddIconDisc(Object& parent, const std::string& icon, Color colour, const Layout& layout, Vec2 position);

/// A box with an icon and a few words.
struct Tile {
    std::string name;
    std::string copyKey;
    std::string icon;
    Color colour;
};

GeneralUIButton& AddTileButton(Object& row, const Tile& tile, Vec2 size);
Toggle& AddTileToggle(Object& row, const Tile& tile, Vec2 size);

/// A window with a title and a message, over a darkening overlay.
struct Dialog {
    UIWindow& window;
    Object& panel;
    Text& title;
    Text& message;
};

Dialog AddDialog(Object& canvas, std::string name, const std::string& icon, Color colour);
GeneralUIButton& AddDialogButton(const Dialog& dialog, std::string name, std::string label, float x, Color colour);

}  // namespace TL::World::Grownups
