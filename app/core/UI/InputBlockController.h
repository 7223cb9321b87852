#pragma once

#include "core/Core.h"
#include "engine/ui/Image.h"

namespace RX::Explorer {

using namespace Engine;

/// Keeps touches from the scenes from a scene request until its load is complete.
class InputBlockController final : public Component {
public:
    Ref<Object> _modal;
    /// For developers: red while loading, green once the scene is ready.
    Ref<Image> _indicator;

    void UE_HandleSceneLoad(const AssetReference& scene, bool showLoader, bool autoShow, bool removePreviousScenes);
    void UE_HandleLoadingStarted() { _isLoading = true; }
    void UE_HandleSceneReady();
    void UE_HandleSceneLoadComplete();
    void UpdateIndicator(Color colour) { _indicator->_color = colour; }

protected:
    void OnEnable() override { _modal->SetActive(false); }

private:
    void LiftUnlessLoading() { _modal->SetActive(_isLoading); }

    bool _isLoading = false;
};

/// A child of `parent` with the blocker on a canvas of its own, in front of all others, wired to `SceneChannels`.
InputBlockController& AddInputBlocker(Object& parent);

}  // namespace RX::Explorer
