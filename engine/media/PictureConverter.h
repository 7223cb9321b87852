#pragma once

#include "engine/media/FFmpeg.h"
#include "engine/render/Texels.h"

namespace Engine {

/// Turns decoded frames into opaque texels with square pixels, no larger than a screen needs.
class PictureConverter final {
public:
    /// Into `picture`, reusing its memory. A frame that cannot be converted shows black.
    void Convert(const AVFrame& frame, Texels& picture);

private:
    FFmpegPtr<SwsContext> _scaler;
};

}  // namespace Engine
