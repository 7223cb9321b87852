#pragma once

#include "core/Core.h"
#include "engine/ui/UIWindow.h"

namespace TL::UI::Alerts {

/// A general alert, on the object of its window.
class AlertPanel final : public Component {
public:
    /// Raised once the window has gone.
    Event<> Event_Closed;

    void Show() { GetObject().Get<UIWindow>()->TurnOn(); }
    void OnClose() {
        if (_panelWindow) _panelWindow->TurnOff();
        // The window deactivates this object as it goes, which would cancel a delayed call.
        TweenValue(GetObject(), 0, 1, 0.3f, {}).OnComplete({*this, &AlertPanel::DispatchCloseEvent});
    }

protected:
    void OnCreate() override { _panelWindow = GetObject().Get<UIWindow>(); }

private:
    void DispatchCloseEvent() { Event_Closed.Raise(); }

    Ref<UIWindow> _panelWindow;
};

}  // namespace TL::UI::Alerts
