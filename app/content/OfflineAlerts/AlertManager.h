#pragma once

#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/ui/UIWindow.h"

namespace TL::UI::Alerts {

/// Tells the child that the internet is needed. Whoever loaded its scene unloads it on `_eventClosed`.
class AlertManager final : public Component {
public:
    Ref<UIWindow> _window;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _vo;
    GameEvent_Void* _eventClosed = nullptr;

    /// Closes the alert only when the internet can be reached.
    void E_OnTryInternetAgain();
    void E_OnClose() { OnAlertPanelClosed(); }
    void OnAlertPanelClosed();

protected:
    void OnEnable() override;
};

}  // namespace TL::UI::Alerts
