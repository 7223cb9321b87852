/*
 * Builds the tray of colour options and joins it to the game's channels. `AddOptionPanel` makes a
 * panel above the screen with a group of paints, a group of inks and a swap button, and hands them
 * to the controller, which shows one group at a time. Each option listens for its colour being
 * disabled or enabled and fades its picture to match. The hide message is wired here, while
 * showing is left to whoever holds the returned controller.
 */
#include "app/content/Game-ColourMixing/Controls/ColourOption_Button.h"
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "app/core/UI/Panels.h"
#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

namespace {

constexpr float OptionPitch = 210;
/// From the top of the screen to the middle of an option.
constexpr float OptionDrop = -108;

struct Option {
    ColourMixingColourName colour;
    // The end of the image name: "paint-red" loads "mixing/option-paint-red".
    const char* drawing;
};

Object& AddOption(Object& panel, Object& group, const Option& option, float x) {
    auto& channels = Channels();
    Object& object =
        AddRect(group, "Option-" + NameOf(option.colour), Layout::At(Anchor::Centre, {OptionPitch, 215}), {x, 0});
    // Invisible at first; the controller grows it to 1 once the tray is down.
    object._scale = {0, 0};
    AddCover(object, "HitArea");
    auto& picture = AddImage(object.Create("Icon"), "Picture", std::string("mixing/option-") + option.drawing);

    auto& button = object.Add<ColourOption_Button>();
    // The icon is the picture's parent, while fades run on the picture itself, so cancelling a
    // fade does not touch tweens on the icon.
    WireButton(button, *picture.GetObject().Parent());
    button._colourName = option.colour;
    button._audioBus = &App().Shared<AudioBus>();
    button._sfxClicked = "sfx/splat";
    button._colourOptionClickedEvent = &channels.colourOptionClicked;

    // The listeners are on the panel, so that the group that is put away hears too. A colour that is in a vat fades.
    const auto listen = [&](GameEvent_String& channel, auto handler) {
        // `handler` is copied because it is a parameter of `listen` and gone when a message comes.
        // The button and picture are scene objects, so references to them will do.
        Listen(panel, channel, button, [&button, &picture, handler](const std::string& colourName) {
            (button.*handler)(colourName);
            CancelTweens(picture.GetObject());
            // A message for another colour leaves `CanBeChosen` as it was, so the picture then
            // just fades to the alpha it was already heading for.
            TweenAlpha(picture, button.CanBeChosen() ? 1 : 0.3f, 0.25f);
        });
    };
    listen(channels.disableColourOption, &ColourOption_Button::OnDisableColourOptionButton);
    listen(channels.enableColourOption, &ColourOption_Button::OnEnableColourOptionButton);
    return object;
}

std::vector<Ref<Object>> AddOptions(Object& panel, Object& group, const std::array<Option, 3>& options) {
    std::vector<Ref<Object>> objects;
    // Three options end up at -210, 0 and 210, centred on the group. Another number of options
    // would need another start.
    float x = -OptionPitch;
    for (const Option& option : options) {
        objects.emplace_back(AddOption(panel, group, option, x));
        x += OptionPitch;
    }
    return objects;
}

ColourOptions_ModeButton& AddSwapButton(Object& panel) {
    Object& object = panel.Create("Button-Swap", {470, OptionDrop});
    auto& icon = AddImage(object, "Icon", "mixing/swap-to-paint");
    icon.GetObject()._scale = {0, 0};
    AddRect(icon.GetObject(), "HitArea", Layout::At(Anchor::Centre, {200, 200}));
    AddCover(*icon.GetObject().Find("HitArea"), "Cover");

    auto& button = object.Add<ColourOptions_ModeButton>();
    WireButton(button, icon.GetObject());
    button._iconSprite = icon;
    // The icon was created with the paint picture, so its sprite is reused here. The button shows
    // it in ink mode, when a swap would bring the paints.
    button._rybSprite = icon._sprite;
    button._cymSprite = LoadSprite("mixing/swap-to-ink");
    button._swapModeEvent = &Channels().swapMode;
    return button;
}

}  // namespace

ColourOptionsPanelController& AddOptionPanel(Object& canvas) {
    using enum ColourMixingColourName;
    auto& channels = Channels();
    // Heights count upwards from the top of the screen. The tray below is 320 high around -65, so
    // its lower edge lies at -225, and with the panel at 230 that edge is 5 above the screen.
    Object& panel = AddRect(canvas, "OptionPanel", Layout::At(Anchor::Top, {0, 0}),
                            {0, ColourOptionsPanelController::POSITION_HIDDEN});
    // Its top stays off the screen, so that it hangs from the edge.
    AddPanel(panel, "Tray", Layout::At(Anchor::Centre, {720, 320}), {0, -65});

    auto& controller = panel.Add<ColourOptionsPanelController>();
    controller._audioBus = &App().Shared<AudioBus>();
    controller._sfxColourPop = "sfx/pop";
    controller._panel = panel;
    controller._rybGroup = panel.CreateInactive("Paints", {0, OptionDrop});
    controller._rybColourOptions = AddOptions(panel, *controller._rybGroup,
                                              {{{Red, "paint-red"}, {Yellow, "paint-yellow"}, {Blue, "paint-blue"}}});
    controller._cymGroup = panel.CreateInactive("Inks", {0, OptionDrop});
    // Yellow is in both groups, so one message for it switches both of its buttons and they stay
    // in step when the player swaps.
    controller._cymColourOptions = AddOptions(panel, *controller._cymGroup,
                                              {{{Cyan, "ink-cyan"}, {Yellow, "ink-yellow"}, {Magenta, "ink-magenta"}}});
    controller._swapModeButton = AddSwapButton(panel);
    controller._colourOptionsRevealedEvent = &channels.colourOptionsRevealed;
    controller._colourOptionsHiddenEvent = &channels.colourOptionsHidden;
    Listen(channels.hideColourOptionsPanel, controller, &ColourOptionsPanelController::OnHideColourOptionsPanel);
    return controller;
}

}  // namespace TL::World::Game::ColourMixing
