/*
 * Supplies the parts that levers and buttons share: a stick in its drawn-in pose, and the wiring
 * of common services, sounds and the interaction flag. Callers add what differs, such as the
 * lever's box or the button's event.
 */
#include "app/content/Game-ColourMixing/Scene/Workshop.h"
#include "app/core/UI/Decor.h"

namespace TL::World::Game::ColourMixing {

Object& AddLeverStick(Object& mount, Color knob, int sortingOrder) {
    // Inactive, at -2 and turned to -30 degrees: the pose in which `LeverMotion::SlideIn` leaves
    // the stick, so the first slide out looks like later ones.
    Object& stick = mount.CreateInactive("Stick", {LeverMotion::STICK_IN_POSITION, 0});
    stick._rotation = LeverMotion::STICK_MID_ROTATION;
    AddSprite(stick, "Rod", "mixing/stick/rod", {0, 0}, sortingOrder);
    AddTintedSprite(stick, "Knob", "mixing/stick", {0, 0}, sortingOrder)._color = knob;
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
