/*
 * Opens and closes the video popover and follows the video in it. The preload methods subscribe to
 * the controller, whose state changes fade the picture in when it is ready and call Hide at the
 * end. Hide stops the video and animates out, and the closed event goes out when that animation is
 * done.
 */
#include "app/content/Pathway/PathwayVideoPlayer.h"

#include "engine/animation/Tween.h"

namespace TL::World::Pathway {

using Video::VideoState;

namespace {

constexpr float FadeTime = 0.25f;
/// Between the overlay's move and the popover's.
constexpr float Stagger = 0.15f;

}  // namespace

void PathwayVideoPlayer::Show() {
    if (_isShowing) return;
    // Show can come while the popover is still closing, as Hide clears the flag at once. Resetting
    // here cancels the closing tweens, which would otherwise deactivate the reopened popover.
    // ForceHide clears the flag too, so it must be set afterwards.
    ForceHide();
    _isShowing = true;
    _videoLoading->SetActive(true);
    GetObject().SetActive(true);
    TweenAlpha(*_overlay, 1, FadeTime).SetEase(Ease::InOutSine);
    TweenScale(*_popoverInner, 1.f, FadeTime).SetEase(Ease::OutBack).SetDelay(Stagger);
}

void PathwayVideoPlayer::ForceHide() {
    _isShowing = false;
    // Running tweens go first, or they would overwrite the values set below.
    CancelTweens(_overlay->GetObject());
    CancelTweens(*_popoverInner);
    _overlay->_alpha = 0;
    _videoRendererCanvasGroup->_alpha = 0;
    _popoverInner->_scale = {0, 0};
    _videoLoading->SetActive(false);
    GetObject().SetActive(false);
}

void PathwayVideoPlayer::Hide() {
    Log::Info("close video");
    if (!std::exchange(_isShowing, false)) return;
    // Unbound before the stop, so that no state change from stopping comes back into Hide.
    _videoController->Event_VideoStateChange.Unbind(*this);
    _videoController->Stop();
    _videoController->Clear();

    CancelTweens(*_popoverInner);
    TweenScale(*_popoverInner, 0.f, FadeTime).SetEase(Ease::InBack);
    // The overlay is the last to finish: the popover shrinks from 0 to 0.25 s and the overlay
    // fades from 0.15 to 0.4 s, so completion hangs on the overlay.
    TweenAlpha(*_overlay, 0, FadeTime)
        .SetEase(Ease::InOutSine)
        .SetDelay(Stagger)
        .OnComplete({*this, &PathwayVideoPlayer::HandleHideComplete});
}

void PathwayVideoPlayer::HandleHideComplete() {
    ForceHide();
    Event_Closed.Raise();
}

void PathwayVideoPlayer::FollowNewVideo() {
    // Unbinding first keeps a second preload from being bound twice, and keeps the old video's
    // stop from being taken for news of the new one.
    _videoController->Event_VideoStateChange.Unbind(*this);
    _videoController->Stop();
    _videoController->Event_VideoStateChange.Bind(*this, &PathwayVideoPlayer::HandleVideoStateChange);
}

void PathwayVideoPlayer::PreloadLocalVideo(const std::string& fileName) {
    FollowNewVideo();
    const std::string path = Video::ShippedVideoPath(fileName);
    Log::Info("[PathwayVideoPlayer] Play: {}", path);
    _videoController->LoadLocalVideo(path, true);
}

void PathwayVideoPlayer::PreloadVideo(const std::string& id) {
    FollowNewVideo();
    _videoController->LoadVimeoVideo(id, true);
}

void PathwayVideoPlayer::HandleVideoStateChange(VideoState state) {
    if (state == VideoState::Prepared || state == VideoState::Playing) ShowVideo();
    if (state == VideoState::Complete) Hide();
}

void PathwayVideoPlayer::ShowVideo() {
    TweenAlpha(*_videoRendererCanvasGroup, 1, FadeTime);
    _videoLoading->SetActive(false);
}

}  // namespace TL::World::Pathway
