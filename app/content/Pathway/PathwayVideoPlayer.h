#pragma once

#include <string>

#include "app/core/Video/VideoController.h"
#include "engine/ui/Canvas.h"

namespace TL::World::Pathway {

/// The popover in which a video plays over the hub. It closes by itself at the video's end, and its object is
/// inactive between uses.
class PathwayVideoPlayer final : public Component {
public:
    /// It has finished closing.
    Event<> Event_Closed;
    Ref<CanvasGroup> _overlay;
    Ref<Object> _popoverInner;
    Ref<Object> _videoLoading;
    Ref<Video::VideoController> _videoController;
    Ref<Object> _videoRenderer;
    Ref<CanvasGroup> _videoRendererCanvasGroup;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxOpen;

    void Show();
    void Hide();
    /// At once, and without `Event_Closed`.
    void ForceHide();
    void UE_Close() { Hide(); }

    /// Both play the video as soon as it is ready.
    void PreloadLocalVideo(const std::string& fileName);
    void PreloadVideo(const std::string& id);

    void ShowVideo();
    /// A video that fails leaves the popover open, for the child to close.
    void ShowError() {}
    void PlaySFXOpen() { _audioBus->DispatchPlay(_sfxOpen); }
    void HandleVideoStateChange(Video::VideoState state);
    void HandleHideComplete();

protected:
    void OnEnable() override { PlaySFXOpen(); }

private:
    void FollowNewVideo();

    /// Cleared as soon as it starts to close, so that it closes once.
    bool _isShowing = false;
};

}  // namespace TL::World::Pathway
