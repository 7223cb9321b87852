#include "app/content/Game-ColourMixing/Scene/Workshop.h"

namespace TL::World::Game::ColourMixing {

Object& AddLeverStick(Object& mount, Color knob, int sortingOrder) {
    Object& stick = mount.CreateInactive("Stick", {LeverMotion::STICK_IN_POSITION, 0});
    stick._rotation = LeverMotion::STICK_MID_ROTATION;
    AddSprite(stick, "Rod", "mixing/stick/rod", {0, 0}, sortingOrder);
    AddSprite(stick, "Knob", "mixing/stick/tint", {0, 0}, sortingOrder)._color = knob;
    AddSprite(stick, "Shine", "mixing/stick/overlay", {0, 0}, sortingOrder);
    return stick;
}

void WireButton(ColourMixing_GenericButton& button, Object& icon) {
    button._animator = &App().Shared<ColourMixing_GenericButton_Animation>();
    button._icon = icon;
    button._interactionIsEnabled = &Channels().interactionIsEnabled;
}

void WireLever(LeverMotion& lever) {
    lever._audioBus = &App().Shared<AudioBus>();
    lever._sfxStickInOut = "sfx/swoosh";
    lever._sfxMachineLeverPull = "sfx/lever";
}

}  // namespace TL::World::Game::ColourMixing
