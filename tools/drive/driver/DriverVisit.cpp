// Walking a hub.

#include "app/content/Pathway/Scene/HubLayout.h"
#include "app/content/Pathway/States/StateUserControl.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTree.h"
#include "tools/drive/driver/Driver.h"

namespace TL::Drive {

using namespace World::Pathway;

void Driver::Visit(const std::string& target) {
    Await("control of a hub", [&] {
        const auto controls = _app->Scenes().FindAll<StateUserControl>();
        return !IsLoading() && std::ranges::any_of(controls, &StateUserControl::IsWaitingForTap);
    });
    Object* found = Find(target);
    const Ref<ItemLocation> place = found ? found->GetInChildren<ItemLocation>() : nullptr;
    if (!place || !place->isVisible()) throw DriveError("there is no place " + target + " to visit");

    constexpr float margin = 1.5f;
    const Vec2 spot = place->GetObject().WorldPosition();
    // The view is narrowed by the margin on the left and right, so a place right at the edge does
    // not yet count as on screen.
    for (int taps = 0; !Camera::MainView().Grown({-margin, 0}).Contains(spot); ++taps) {
        if (taps > 100 || !place) throw DriveError(target + " does not come on screen");
        const Rect view = Camera::MainView();
        // With a view from -8 to 8 and the place at 20, the tap goes to 6.5, the furthest allowed
        // in that direction.
        Tap(At({std::clamp(spot.x, view.min.x + margin, view.max.x - margin), WalkableArea.Centre().y}));
        Wait(0.5f);
    }
    // The full path is used because `target` may match several objects, and the place may sit
    // below the one found.
    Tap(place->GetObject().Path());
}

}  // namespace TL::Drive
