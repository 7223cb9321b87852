/*
 * Opens the alert when enabled, and on closing turns the window off before raising the event that
 * reports it.
 */
#include "app/content/OfflineAlerts/AlertManager.h"

namespace TL::UI::Alerts {

void AlertManager::OnEnable() {
    _window->TurnOn();
    if (_vo.IsValid()) _audioBus->DispatchPlay(_vo, 0.3f);
}

void AlertManager::E_OnTryInternetAgain() {
    if (App().IsOnline()) OnAlertPanelClosed();
}

void AlertManager::OnAlertPanelClosed() {
    _window->TurnOff();
    _eventClosed->Raise();
}

}  // namespace TL::UI::Alerts
