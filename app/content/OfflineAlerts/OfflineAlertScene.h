/*
 * Gives the address that the offline alert is loaded by and the channel that reports its closing.
 */
#pragma once

#include "core/GameEvents/GameEvents.h"

namespace TL::UI::Alerts {

constexpr const char* SceneAddress = "OfflineAlerts";

/// `App().Shared<AlertChannels>()`.
struct AlertChannels {
    GameEvent_Void closed;
};

void RegisterOfflineAlerts(AssetLibrary& library);

}  // namespace TL::UI::Alerts
