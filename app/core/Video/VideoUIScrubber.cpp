#include "app/core/Video/VideoUIScrubber.h"

namespace TL::World::Video {

void VideoUIScrubber::ScrubStart() {
    _isDragging = true;
    _videoControl->Pause();
}

void VideoUIScrubber::ScrubMove() {
    _videoControl->Scrub(_slider->Value());
}

void VideoUIScrubber::ScrubEnd() {
    _isDragging = false;
    _videoControl->Play();
}

void VideoUIScrubber::OnUpdate() {
    // With no video ready the progress is 0, so the next one does not open at the last one's place.
    if (_isDragging || (!_videoControl->isPlaying() && _videoControl->isPrepared())) return;
    _progress = float(_videoControl->progress());
    _slider->SetValue(_progress);
}

}  // namespace TL::World::Video
