/*
 * Builds the rating dialog once and fills it anew for each showing. AddRatePrompt wires the three
 * answers and keeps their labels, Show sets the texts and the link before it opens the window, and
 * UE_Rate later uses that stored link.
 */
#include "app/content/GrownUps/RatePrompt.h"

#include "app/content/GrownUps/GrownupsWidgets.h"

namespace TL::World::Grownups {

void RatePrompt::Show(std::string storeLink, const Texts& texts) {
    _storeLink = std::move(storeLink);
    _title->_text = texts.title;
    _message->_text = texts.message;
    _rateLabel->_text = texts.rate;
    _postponeLabel->_text = texts.postpone;
    _rejectLabel->_text = texts.reject;
    _window->TurnOn();
}

void RatePrompt::UE_Rate() {
    App().OpenLink(_storeLink);
    _window->TurnOff();
}

RatePrompt& AddRatePrompt(Object& canvas) {
    const Dialog dialog = AddDialog(canvas, "RatePrompt", "ui/star", Palette::Orange);
    // The prompt shares the object of the dialog's window, which is still inactive at this point.
    auto& prompt = dialog.window.GetObject().Add<RatePrompt>();
    prompt._window = dialog.window;
    prompt._title = dialog.title;
    prompt._message = dialog.message;

    // The label is created empty and then found again as the Text below the button, so that Show
    // can fill it in. A second Text in the button could make this lookup return the wrong one.
    const auto addAnswer = [&](const char* name, float x, Color colour, auto action) {
        auto& button = AddDialogButton(dialog, name, "", x, colour);
        button._eventPressed.Bind(prompt, action);
        return button.GetObject().GetInChildren<Text>();
    };
    prompt._rejectLabel = addAnswer("Button-Reject", -350, Palette::Purple, &RatePrompt::UE_Dismiss);
    prompt._postponeLabel = addAnswer("Button-Postpone", 0, Palette::Blue, &RatePrompt::UE_Dismiss);
    prompt._rateLabel = addAnswer("Button-Yes", 350, Palette::Green, &RatePrompt::UE_Rate);
    return prompt;
}

}  // namespace TL::World::Grownups
