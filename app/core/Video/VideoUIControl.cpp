/*
 * Turns each state of the video into what is in sight: the loading sign, the picture or its cover,
 * and the fitting buttons. Play and pause only pass the press on to the controller; the view
 * follows when the controller announces its new state. Full screen moves the display and the
 * controls to the canvas, and later back to the parent noted at creation.
 */
#include "app/core/Video/VideoUIControl.h"

namespace TL::World::Video {

namespace {

void SetShown(const Ref<GeneralUIButton>& button, bool shown) {
    // A button that is already as wanted is left alone, so a repeated state does not show or hide
    // it again.
    if (button && button->IsShowing() != shown) shown ? button->Show() : button->Hide();
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void StretchOver(const Ref<Object>& object, Object& parent) {
    if (!object) return;
    // The layout is set first and the local transform kept through the move, so the object fills
    // its new parent instead of holding its old place on the canvas.
    object->_layout = Layout::Fill();
    object->_position = {0, 0, 0};
    object->SetParent(parent, Object::Keep::LocalTransform);
}

}  // namespace

void VideoUIControl::UE_Play() {
    if (_videoControl) _videoControl->Play();
}

void VideoUIControl::UE_Pause() {
    if (_videoControl) _videoControl->Pause();
}

void VideoUIControl::OnVideoStateChange(VideoState state) {
    switch (state) {
        case VideoState::Waiting:
            ShowScreen(false, false);
            // Whatever held the player is closing, and would leave it covering the screen.
            if (_isFullScreen) SetFullScreen(false);
            break;
        case VideoState::Loading:
        case VideoState::Error:
            // There is nothing to play, pause or enlarge. A failure, at whatever stage, looks like loading, which
            // leaves the scene's own way out as the only button in sight.
            if (_isFullScreen) SetFullScreen(false);
            ShowScreen(true, false);
            // Has to follow `SetFullScreen(false)`, which brings the full-screen button back in
            // any state but `Waiting`.
            HideButtons();
            break;
        case VideoState::Prepared:
        case VideoState::Stopped:
        case VideoState::Complete:
        case VideoState::Playing:
            // `Stopped` is a pause, so it gets the cover and the play button, just like a video
            // that is ready or finished.
            ShowScreen(false, state == VideoState::Playing);
            ShowButtons(state == VideoState::Playing);
            break;
        case VideoState::Skipping_backwards:
        case VideoState::Skipping_forwards: return;
    }
    if (_debug) Log::Info("[VideoUIControl] State Change: Video {}", EnumName(state));
}

void VideoUIControl::OnCreate() {
    // Noted before full screen can move this object. The display has to share this parent, since
    // both are brought back to it.
    _defaultParentTransform = GetObject().Parent();
    _rootCanvas = GetObject().GetInParents<Canvas>();
    _videoUIRectTransform = GetObject();
    if (_videoControl) _videoDisplayRectTransform = _videoControl->GetObject();
}

// The first time, this only subscribes; `OnStart` then brings the view up to date.
void VideoUIControl::OnEnable() {
    // The video was cleared unheard when this was disabled.
    if (_hasStarted && _videoControl) OnVideoStateChange(_videoControl->state());
    Subscribe();
}

void VideoUIControl::OnStart() {
    _hasStarted = true;
    if (_videoControl) OnVideoStateChange(_videoControl->state());
    Subscribe();
}

void VideoUIControl::OnDisable() {
    if (!_videoControl) return;
    // Unbound before `Clear`, so the change to `Waiting` does not rearrange objects that are being
    // disabled.
    _videoControl->Event_VideoStateChange.Unbind(*this);
    _videoControl->Clear();
}

void VideoUIControl::Subscribe() {
    if (!_videoControl) return;
    // `OnEnable` and `OnStart` both come here, and without this the handler would be bound twice.
    _videoControl->Event_VideoStateChange.Unbind(*this);
    _videoControl->Event_VideoStateChange.Bind(*this, &VideoUIControl::OnVideoStateChange);
}

void VideoUIControl::ShowScreen(bool loading, bool picture) const {
    SetShown(_loading, loading);
    SetShown(_videoScreen, picture);
    SetShown(_screenOverlay, !picture);
}

void VideoUIControl::ShowButtons(bool playing) const {
    SetShown(_playBtn, !playing);
    SetShown(_pauseBtn, playing);
    SetShown(_fullscreenBtn, playing && !_isFullScreen);
}

void VideoUIControl::HideButtons() const {
    SetShown(_playBtn, false);
    SetShown(_pauseBtn, false);
    SetShown(_fullscreenBtn, false);
}

void VideoUIControl::SetFullScreen(bool fullScreen) {
    // Without a canvas or a parent to return to, nothing moves and `_isFullScreen` keeps its
    // value.
    if (!_rootCanvas || !_defaultParentTransform) return;
    _isFullScreen = fullScreen;
    Object& parent = fullScreen ? _rootCanvas->GetObject() : *_defaultParentTransform;
    // The display moves first and the controls second, so the buttons end up in front of the
    // picture.
    StretchOver(_videoDisplayRectTransform, parent);
    StretchOver(_videoUIRectTransform, parent);
    SetShown(_fullscreenBtn, !fullScreen && _videoControl && _videoControl->state() != VideoState::Waiting);
    SetShown(_fullscreenCloseBtn, fullScreen);
    _eventFullScreenChanged.Raise(fullScreen);
}

}  // namespace TL::World::Video
