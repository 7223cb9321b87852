#pragma once

#include "app/core/UI/GeneralUIButton.h"
#include "app/core/Video/VideoController.h"
#include "engine/ui/Canvas.h"

namespace TL::World::Video {

/// Shows the buttons, the picture and the loading indicator that suit the video's state. Disabling it clears the video.
class VideoUIControl final : public Component {
public:
    bool _debug = false;
    Ref<VideoController> _videoControl;
    /// Any of these may be left out.
    Ref<GeneralUIButton> _playBtn;
    Ref<GeneralUIButton> _pauseBtn;
    Ref<GeneralUIButton> _fullscreenBtn;
    Ref<GeneralUIButton> _fullscreenCloseBtn;
    Ref<Object> _loading;
    Ref<Object> _videoScreen;
    /// The cover that stands in for the picture.
    Ref<Object> _screenOverlay;
    /// For a look that differs in full screen.
    Event<bool> _eventFullScreenChanged;

    void UE_Play();
    void UE_Pause();
    /// Moves this object and the controller's to the front of the canvas. Clearing the video brings them back.
    void UE_OpenFullScreen() { SetFullScreen(true); }
    void UE_CloseFullScreen() { SetFullScreen(false); }
    void OnVideoStateChange(VideoState state);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Subscribe();
    void ShowScreen(bool loading, bool picture) const;
    void ShowButtons(bool playing) const;
    void HideButtons() const;
    void SetFullScreen(bool fullScreen);

    Ref<Object> _defaultParentTransform;
    Ref<Canvas> _rootCanvas;
    Ref<Object> _videoDisplayRectTransform;
    Ref<Object> _videoUIRectTransform;
    bool _isFullScreen = false;
    bool _hasStarted = false;
};

}  // namespace TL::World::Video
