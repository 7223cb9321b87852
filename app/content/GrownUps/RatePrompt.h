#pragma once

#include <string>

#include "core/Core.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIWindow.h"

namespace TL::World::Grownups {

/// Asks for a rating in the store. It opens only when a grown-up asks, so putting it off and refusing both close it.
class RatePrompt final : public Component {
public:
    struct Texts {
        std::string title, message, rate, postpone, reject;
    };

    Ref<UIWindow> _window;
    Ref<Text> _title, _message, _rateLabel, _postponeLabel, _rejectLabel;

    void Show(std::string storeLink, const Texts& texts);
    void UE_Rate();
    void UE_Dismiss() { _window->TurnOff(); }

private:
    std::string _storeLink;
};

RatePrompt& AddRatePrompt(Object& canvas);

}  // namespace TL::World::Grownups
