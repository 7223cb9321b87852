#pragma once

#include "app/core/Grownups/GrownupsGatePopover.h"
#include "engine/ui/Image.h"

namespace TL::World::Core::Grownups {

/// Shows the age question over a darkening overlay, and closes both.
class GrownupsGateController final : public Component {
public:
    Event<> Event_Closed;
    Event<> Event_Success;
    Ref<GrownupsGatePopover> _gate;
    Ref<Image> _overlay;

    void Show();
    void CloseAll();
    /// Raises `Event_Closed` as the overlay begins to fade.
    void HideOverlay();
    void Success() { Event_Success.Raise(); }

protected:
    void OnCreate() override { HandleCloseComplete(); }

private:
    void HandleCloseComplete();
    void ForceHideOverlay();
};

}  // namespace TL::World::Core::Grownups
