/*
 * Holds touches back during a scene change with a cover that the scene channels switch. A raised
 * scene load puts the cover up at once, loading-started records that the load is under way, and
 * loading-complete takes the cover down. The builder at the end wires the three together.
 */
#include "app/core/UI/InputBlockController.h"

#include "app/core/SceneChannels.h"
#include "engine/ui/Canvas.h"

namespace RX::Explorer {

// The deferred check sets the cover to `_isLoading`, so loading-started has to be raised before it
// runs, or the cover comes off in the middle of a load.
void InputBlockController::UE_HandleSceneLoad(const AssetReference&, bool, bool, bool) {
    _modal->SetActive(true);
    UpdateIndicator({1, 0, 0, 1});
    // A request that is refused is never followed by loading-complete.
    CallAfter(0, &InputBlockController::LiftUnlessLoading);
}

void InputBlockController::UE_HandleSceneReady() {
    UpdateIndicator({0, 1, 0, 1});
}

void InputBlockController::UE_HandleSceneLoadComplete() {
    _isLoading = false;
    _modal->SetActive(false);
}

InputBlockController& AddInputBlocker(Object& parent) {
    auto& channels = App().Shared<TL::SceneChannels>();
    // Created inactive because `OnEnable` uses `_modal`, which is set further down;
    // `SetActive(true)` comes last.
    Object& object = parent.CreateInactive("InputBlocker");
    object.Add<Canvas>()._sortingOrder = 100000;

    auto& blocker = object.Add<InputBlockController>();
    blocker._modal = AddCover(object, "Modal").GetObject();
    Object& indicator = blocker._modal->CreateInactive("Indicator", {20, 20});
    indicator._layout = Layout::At(Anchor::BottomLeft, {20, 20});
    blocker._indicator = indicator.Add<Image>();

    object.Add<TL::GameEventListener_SceneLoad>(&channels.sceneLoad)
        .onEventSceneLoadRaised.Bind(blocker, &InputBlockController::UE_HandleSceneLoad);
    TL::Listen(channels.loadingStarted, blocker, &InputBlockController::UE_HandleLoadingStarted);
    TL::Listen(channels.sceneReady, blocker, &InputBlockController::UE_HandleSceneReady);
    TL::Listen(channels.loadingComplete, blocker, &InputBlockController::UE_HandleSceneLoadComplete);
    object.SetActive(true);
    return blocker;
}

}  // namespace RX::Explorer
