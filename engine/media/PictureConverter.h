#pragma once

#include "engine/media/FFmpeg.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// Turns decoded frames into bitmaps with square pixels, no larger than a screen needs.
class PictureConverter final {
public:
    /// Good until the next call.
    const Bitmap& Convert(const AVFrame& frame);

private:
    FFmpegPtr<SwsContext> _scaler;
    Bitmap _picture;
};

}  // namespace Engine
