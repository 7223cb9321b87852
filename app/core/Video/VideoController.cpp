/*
 * Plays one video at a time, from a file or from Vimeo, and turns the player's events into states
 * and callbacks. Each load goes through `Init`, which closes the video before it; the state then
 * moves from loading to prepared when the player is ready, and to playing when it starts. The
 * player and the audio bus have to be set before the component is enabled, since that is when it
 * binds to them. The sound follows the music switch.
 */
#include "app/core/Video/VideoController.h"

#include "app/core/Video/VimeoVideoAPI.h"

namespace TL::World::Video {

std::string ShippedVideoPath(const std::string& fileName) {
    return App().AssetFolder() / "Videos" / fileName;
}

void VideoController::LoadLocalVideo(const std::string& filePath, bool autoPlay) {
    Init();
    // `Init` has just set this to false, so the caller's wish has to be stored after it.
    _autoPlay = autoPlay;
    _mediaPlayer->OpenMedia(filePath, autoPlay);
}

void VideoController::LoadVimeoVideo(int id, bool autoPlay) {
    Init();
    Log::Info("[VideoController] Loading Vimeo Video: {}", id);
    SetAutoPlay(autoPlay);
    if (!_videoAPI) return Log::Info("[VideoController] Video API is null!");

    // The client outlives a single load. Without clearing, a second load would leave the handler
    // bound twice.
    _videoAPI->Event_Error.Clear();
    _videoAPI->Event_Error.Bind(*this, &VideoController::HandleLoadError);
    _videoAPI->Event_Ready.Clear();
    _videoAPI->Event_Ready.Bind(*this, &VideoController::HandleVideoReady);
    _videoAPI->LoadVideo(id, true);
}

void VideoController::LoadVimeoVideo(const std::string& id, bool autoPlay) {
    // An id that is no number still closes the current video before the error is raised.
    if (const auto number = ParseVideoId(id)) return LoadVimeoVideo(*number, autoPlay);
    Init();
    Log::Error("[VideoController] The video id is not a number: {}", id);
    HandleLoadError();
}

// `CloseVideo` comes first because it clears `_isPreparing`. Turning autoplay off keeps the last
// video's wish from starting the next one.
void VideoController::Init() {
    CloseVideo();
    _isPreparing = true;
    SetAutoPlay(false);
    ChangeState(VideoState::Loading);
}

void VideoController::Play() {
    // A call that comes too early is remembered as autoplay, and `HandleReadyToPlay` then starts
    // the video.
    if (!_mediaPlayer || !_mediaPlayer->CanPlay()) return SetAutoPlay(true);
    _mediaPlayer->Play();
    ChangeState(VideoState::Playing);
}

// Listeners hear the same state as after `Stop`, but the media stays open, so `Play` can carry on.
void VideoController::Pause() {
    if (!_mediaPlayer || !_mediaPlayer->IsPlaying()) return;
    _mediaPlayer->Pause();
    ChangeState(VideoState::Stopped);
}

void VideoController::Stop() {
    CloseVideo();
    ChangeState(VideoState::Stopped);
}

// `percent` is a share from 0 to 1, not out of 100: 0.25 of a video with a duration of 80 seeks to
// 20.
void VideoController::Scrub(float percent) {
    if (_mediaPlayer) _mediaPlayer->Seek(duration() * percent);
}

void VideoController::Clear() {
    // Listeners hear that a playing video has stopped before they hear that the controller is
    // waiting.
    if (isPlaying()) Stop();
    CloseVideo();
    ChangeState(VideoState::Waiting);
}

void VideoController::ChangeState(VideoState state) {
    // The new state is stored before the event is raised, so a listener that reads it sees the new
    // one. Setting the same state again raises nothing.
    if (std::exchange(_state, state) != state) Event_VideoStateChange.Raise(state);
}

float VideoController::volume() const {
    return _mediaPlayer ? _mediaPlayer->Volume() : 0;
}

void VideoController::SetVolume(float volume) {
    if (_mediaPlayer) _mediaPlayer->SetVolume(volume);
}

double VideoController::time() const {
    return _mediaPlayer ? _mediaPlayer->Time() : 0;
}

double VideoController::duration() const {
    return _mediaPlayer ? _mediaPlayer->Duration() : 0;
}

double VideoController::progress() const {
    // The duration is 0 without a player, and the check keeps that out of the division.
    return duration() > 0 ? time() / duration() : 0;
}

// The flag is kept in the controller, the player and the client, and all three must agree,
// whichever of them gets to start the video.
void VideoController::SetAutoPlay(bool autoPlay) {
    _autoPlay = autoPlay;
    if (_mediaPlayer) _mediaPlayer->_autoPlay = autoPlay;
    // The client may be yet to open the video, and would undo a Play that came meanwhile.
    if (_videoAPI) _videoAPI->autoPlay = autoPlay;
}

bool VideoController::loop() const {
    return _mediaPlayer && _mediaPlayer->_loop;
}

void VideoController::SetLoop(bool loop) {
    if (_mediaPlayer) _mediaPlayer->_loop = loop;
}

void VideoController::OnEnable() {
    if (_mediaPlayer) _mediaPlayer->_events.Bind(*this, &VideoController::OnVideoEvent);
    _audioBus->eventVolumeChange.Bind(*this, &VideoController::HandleVolumeChange);
    // The music may have been switched since this was last enabled, when no announcement reached it.
    _audioBus->DispatchGetMuteState(AudioGroup::MUSIC, {*this, &VideoController::HandleMusicSwitch});
}

void VideoController::OnDisable() {
    // Undoes the binding in `OnEnable`, which would otherwise add up each time the component is
    // enabled again.
    if (_mediaPlayer) _mediaPlayer->_events.Unbind(*this);
    _audioBus->eventVolumeChange.Unbind(*this);
}

void VideoController::OnVideoEvent(MediaPlayer&, MediaEvent event, MediaError error) {
    Log::Info("[VideoController] Video Event: {} | {}", EnumName(event), EnumName(error));
    switch (event) {
        case MediaEvent::ReadyToPlay: return HandleReadyToPlay();
        case MediaEvent::Started: return HandleStarted();
        case MediaEvent::FinishedPlaying:
            // The flag and the state change before the callback, so its listeners find the video
            // complete and may load the next one.
            _videoStarted = false;
            ChangeState(VideoState::Complete);
            return Event_CompleteCallback.Raise();
        case MediaEvent::Error:
            Log::Error("[VideoController] VIDEO ERROR: {}", EnumName(error));
            ChangeState(VideoState::Error);
            return Event_ErrorCallback.Raise();
    }
}

void VideoController::HandleReadyToPlay() {
    // Set before the callback, because a listener that closes the video clears it again, and the
    // check below relies on that.
    _isPrepared = true;
    _isPreparing = false;
    ChangeState(VideoState::Prepared);
    Event_PreparedCallback.Raise();
    // A listener may have closed the video by now.
    if (_autoPlay && _isPrepared) HandleStarted();
}

// Reached from the player's own start event, and straight from `HandleReadyToPlay` when autoplay
// is on. `ChangeState` is silent if both happen.
void VideoController::HandleStarted() {
    _videoStarted = true;
    ChangeState(VideoState::Playing);
    _audioBus->DispatchStopAll(AudioGroup::MUSIC);
    Event_StartedCallback.Raise();
}

void VideoController::HandleLoadError() {
    Event_ErrorCallback.Raise();
}

void VideoController::HandleVideoReady() {
    // An address is no video yet: it may be missing, refused or never answer. Until the player has the video, the
    // controls keep to loading.
    Event_ReadyCallback.Raise();
}

void VideoController::HandleVolumeChange(AudioGroup group, float volume) {
    // Only a music volume of exactly 0 mutes the video. At 0.3 it is heard at its own volume, not
    // at 0.3.
    if (group == AudioGroup::MUSIC && _mediaPlayer) _mediaPlayer->SetMuted(volume == 0);
}

void VideoController::HandleMusicSwitch(bool musicIsOn) {
    if (_mediaPlayer) _mediaPlayer->SetMuted(!musicIsOn);
}

void VideoController::CloseVideo() {
    // Runs before every load as well as on stopping, so it has to work with nothing open. It ends
    // both routes, the client's request and the player's media.
    _isPrepared = _isPreparing = _videoStarted = false;
    if (_videoAPI) _videoAPI->Cancel();
    if (_mediaPlayer) _mediaPlayer->CloseMedia();
}

}  // namespace TL::World::Video
