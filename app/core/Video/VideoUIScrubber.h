#pragma once

#include "app/core/Video/VideoController.h"
#include "engine/ui/Slider.h"

namespace TL::World::Video {

/// Keeps a slider at the video's progress, and winds the video while the slider is held.
class VideoUIScrubber final : public Component {
public:
    Ref<Slider> _slider;
    Ref<VideoController> _videoControl;

    void ScrubStart();
    void ScrubMove();
    void ScrubEnd();

protected:
    void OnUpdate() override;
    void OnDisable() override { _isDragging = false; }

private:
    float _progress = 0;
    bool _isDragging = false;
};

}  // namespace TL::World::Video
