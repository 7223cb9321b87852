#pragma once

#include "core/Core.h"

/// The colours of buttons, panels and text.
namespace TL::UI::Palette {

constexpr Color Ink = Color::FromHex(0x33264d);
constexpr Color Cream = Color::FromHex(0xfffaf0);
/// A well or a row on a cream panel.
constexpr Color Sand = Color::FromHex(0xf6ead3);
/// What is switched off, locked or not yet coloured.
constexpr Color Grey = Color::FromHex(0xb9b3c6);

constexpr Color Red = Color::FromHex(0xe9162d);
constexpr Color Orange = Color::FromHex(0xf28200);
constexpr Color Yellow = Color::FromHex(0xffdb28);
constexpr Color Green = Color::FromHex(0x1fb819);
constexpr Color Blue = Color::FromHex(0x007bd8);
constexpr Color Purple = Color::FromHex(0x8f2be7);
constexpr Color Pink = Color::FromHex(0xfb4fd9);

}  // namespace TL::UI::Palette

namespace TL {
using namespace UI;
}
