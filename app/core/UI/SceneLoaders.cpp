/*
 * Turns button presses into scene loads, and gives a back button a way out when its own load keeps
 * failing.
 */
#include "app/core/UI/SceneLoaders.h"

#include "app/core/Data/ActivityFrame.h"

namespace TL::World {

namespace {

// Counts a failed load only when a press of the back button came before it. The second such
// failure loads the title.
class TitleAsLastResort final : public Component {
public:
    void UE_Back() { _isLeaving = true; }

    // The exchange uses up the press, so a further failure without a new press is not counted.
    void E_OnLoadingFailed() {
        // The failed load has yet to announce its end.
        if (std::exchange(_isLeaving, false) && ++_failures >= 2) CallAfter(0, &TitleAsLastResort::LoadTitle);
    }

private:
    void LoadTitle() { App().Shared<SceneChannels>().sceneLoad.Raise("Title", true, false, true); }

    bool _isLeaving = false;
    int _failures = 0;
};

}  // namespace

void AddTitleAsLastResort(UI::GeneralUIButton& back) {
    // The count lives on the button's own object, so a newly built button starts from zero.
    auto& lastResort = back.GetObject().Add<TitleAsLastResort>();
    back._eventPressed.Bind(lastResort, &TitleAsLastResort::UE_Back);
    Listen(App().Shared<SceneChannels>().loadingFailed, lastResort, &TitleAsLastResort::E_OnLoadingFailed);
}

void GeneralUISceneLoader::UE_TriggerSceneLoad() {
    // A valid scene of its own wins over the previous scene, even when activity data is set too.
    if (_sceneAssetReference.IsValid()) {
        _eventSceneLoad->Raise(_sceneAssetReference, true, false, true);
    } else if (_activityData) {
        ReturnToPreviousScene(*_activityData, *_eventSceneLoad);
    } else {
        Log::Info("[BackButton] Previous scene is not set or is invalid!");
    }
}

void GeneralUIActivitySceneLoader::UE_TriggerSceneLoad() {
    LaunchActivity(*_activityData, *_eventSceneLoad, _dataConfigActivity, _targetScene);
}

}  // namespace TL::World
