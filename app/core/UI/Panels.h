#pragma once

#include <string>

#include "app/core/UI/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Builders for a canvas and what lies on it. Lengths are canvas pixels: 1080 from top to bottom, 1440 or more across.
namespace TL::UI {

/// The object "UI", pinned over the main camera's view.
Object& AddScreenCanvas(Scene& scene);

/// A child with only a rectangle.
Object& AddRect(Object& parent, std::string name, const Layout& layout, Vec2 position = {0, 0});

/// A cream panel with an ink outline and a shadow. It keeps presses from what lies behind it.
Image& AddPanel(Object& parent, std::string name, const Layout& layout, Vec2 position = {0, 0});
/// A flat shape with round ends, such as the tray behind a row of progress marks.
Image& AddPill(Object& parent, std::string name, const Layout& layout, Color colour, Vec2 position = {0, 0});
/// A flat shape with round corners.
Image& AddRoundedBox(Object& parent, std::string name, const Layout& layout, Color colour, Vec2 position = {0, 0});

struct LabelOptions {
    Layout layout = Layout::Fill();
    Vec2 position{0, 0};
    float fontSize = 40;
    bool bold = false;
    Color colour = Palette::Ink;
    Vec2 alignment = Anchor::Centre;
};

/// Words, which are for grown-ups only.
Text& AddLabel(Object& parent, std::string name, std::string text, const LabelOptions& options = {});
/// A label, named `key`, with that entry of the copy table in the locale's font.
Text& AddCopy(Object& parent, const std::string& key, const LabelOptions& options = {});

}  // namespace TL::UI
