#pragma once

#include <string>

#include "app/core/UI/GeneralUIButton.h"

// Builders for buttons on a canvas. Lengths are canvas pixels.
namespace TL::UI {

enum class ButtonStart {
    /// Pops in by itself, after the delay.
    PopsIn,
    /// Is simply there.
    Shown,
    /// Waits for `Show`.
    Hidden,
};

struct ButtonOptions {
    /// A sprite, such as "ui/play"; it becomes the image "Face/Icon".
    std::string icon = {};
    Vec2 anchor = Anchor::Centre;
    /// From the anchor to the button's centre.
    Vec2 position{0, 0};
    /// Across the white ring. The hit area is larger.
    float size = 136;
    Color colour = Palette::Orange;
    ButtonStart start = ButtonStart::PopsIn;
    float delay = 0;
    /// Spoken on a click.
    std::string voice = {};
};

/// From a corner of the screen to the centre of the button in it, along both axes.
constexpr float CornerInset = 110;

/// Gives a button on a still inactive object its place, hit area, particles and sounds, and returns its empty face,
/// of `faceSize`, for a look of your own.
Object& DressPlainButton(GeneralUIButton& button, const ButtonOptions& options, Vec2 faceSize);
/// The same, with the round look.
void DressRoundButton(GeneralUIButton& button, const ButtonOptions& options);

/// A round button. Bind what it does to `_eventPressed`.
template <std::derived_from<GeneralUIButton> Button = GeneralUIButton>
Button& AddRoundButton(Object& parent, std::string name, const ButtonOptions& options) {
    Object& object = parent.CreateInactive(std::move(name));
    auto& button = object.Add<Button>();
    DressRoundButton(button, options);
    object.SetActive(true);
    return button;
}

/// Gives a round button any colour: on a pale one, its white icon turns to ink.
void RecolourRoundButton(GeneralUIButton& button, Color colour);

/// The place and look of "Button-Back", for a scene that has more to do than leave.
ButtonOptions BackButtonOptions();
/// "Button-Back", top left, which returns to the previous scene.
GeneralUIButton& AddBackButton(Object& canvas, const ButtonOptions& options = BackButtonOptions());
/// "Button-Close", on the top right corner of a panel.
GeneralUIButton& AddCloseButton(Object& panel);
/// Makes a button load `scene`, or the previous scene when none is named.
void LoadSceneOnPress(GeneralUIButton& button, const AssetReference& scene = {});

}  // namespace TL::UI
