/*
 * Builds the age gate's objects and wires them together: an overlay, and above it a popover with a
 * question, four digit boxes, ten keys and a close button. Key presses go to the popover, which
 * judges the answer and raises one event with the result. The controller receives that event and
 * either reports success or closes the gate.
 */
#include "app/core/Grownups/GrownupsGate.h"

#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "engine/ui/UIWindow.h"

namespace TL::World::Core::Grownups {

namespace {

void AddQuestion(Object& panel) {
    const Layout line = Layout::At(Anchor::Top, {900, 80});
    AddCopy(panel, "gate.heading",
            {.layout = line, .position = {0, -110}, .fontSize = 68, .bold = true, .colour = Palette::Purple});
    AddCopy(panel, "gate.question", {.layout = line, .position = {0, -190}, .fontSize = 44});
}

void AddDigitBoxes(Object& panel, GrownupsGatePopover& gate) {
    for (int i = 0; i < 4; ++i) {
        // Centres the four boxes: x runs -225, -75, 75, 225.
        const Vec2 place{(float(i) - 1.5f) * 150, -325};
        const Image& box =
            AddRoundedBox(panel, fmt::format("Box-{}", i), Layout::At(Anchor::Top, {130, 150}), Palette::Sand, place);
        // The order of insertion is the order in which digits are filled in, so it has to follow
        // the boxes from left to right.
        gate._inputs.push_back(AddLabel(box.GetObject(), "Digit", "0", {.fontSize = 100, .bold = true}));
    }
}

void AddKeys(Object& panel, GrownupsGatePopover& gate) {
    for (int i = 0; i < 10; ++i) {
        // Gives 1 to 9 and then 0, so the rows read 1 2 3 4 5 and 6 7 8 9 0. Within a row, x runs
        // from -356 to 356 in steps of 178.
        const int digit = (i + 1) % 10;
        auto& key = AddRoundButton(panel, fmt::format("Key-{}", digit),
                                   {.anchor = Anchor::Top,
                                    .position = {float(i % 5 - 2) * 178, i < 5 ? -520 : -696},
                                    .size = 144,
                                    .colour = Palette::Blue,
                                    .start = ButtonStart::Shown});
        AddLabel(*key._innerTransform, "Digit", std::to_string(digit),
                 {.fontSize = 80, .bold = true, .colour = Color::White()});
        // The digit is captured by value, because the loop's variable is gone by the time the key
        // is pressed.
        key._eventPressed.Bind(gate, [&gate, digit] { gate.UE_NumberSelected(digit); });
        gate._buttons.push_back(key);
    }
}

GrownupsGatePopover& AddPopover(Object& parent) {
    // Inactive until the controller shows it: the popover's OnEnable plays a sound and resets
    // boxes and keys, so the fields set below must be in place first.
    Object& object = parent.CreateInactive("Popover", {0, -10});
    object.Add<UIWindow>();
    auto& gate = object.Add<GrownupsGatePopover>();
    gate._audioBus = &App().Shared<AudioBus>();
    gate._voAskForHelp = "vo/grownups/ask-for-help";
    gate._sfxOpen = "sfx/open";
    gate._sfxClose = "sfx/close";
    gate._sfxSuccess = "sfx/success";
    gate._sfxFail = "sfx/wrong";

    Object& panel = AddPanel(object, "Panel", Layout::At(Anchor::Centre, {1060, 850})).GetObject();
    gate._panelRectTransform = panel;
    AddQuestion(panel);
    AddDigitBoxes(panel, gate);
    AddKeys(panel, gate);
    // Close raises the same event with false, so it ends in CloseAll just as too many wrong
    // answers do.
    AddCloseButton(panel)._eventPressed.Bind(gate, &GrownupsGatePopover::Close);
    return gate;
}

}  // namespace

GrownupsGateController& AddGrownupsGate(Object& canvas) {
    Object& object = AddRect(canvas, "Gate", Layout::Fill());
    auto& controller = object.Add<GrownupsGateController>();
    controller._overlay = AddCover(object, "Overlay", Palette::Ink);
    controller._gate = AddPopover(object);
    // Passing doesn't remove the overlay by itself; it stays until CloseAll or HideOverlay is
    // called.
    controller._gate->EventSuccess.Bind(controller, [&controller](bool passed) {
        if (passed) {
            controller.Success();
        } else {
            controller.CloseAll();
        }
    });
    return controller;
}

}  // namespace TL::World::Core::Grownups
