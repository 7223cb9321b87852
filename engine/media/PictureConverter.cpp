#include "engine/media/PictureConverter.h"

namespace Engine {

namespace {

constexpr float LongestSide = 1920;
/// The scaler's fast paths write whole groups of pixels, past the end of a row that is no multiple of this.
constexpr int WidthStep = 16;

Vec2i SizeToShow(const AVFrame& frame) {
    Vec2 size(frame.width, frame.height);
    if (frame.sample_aspect_ratio.num > 0) size.x *= float(av_q2d(frame.sample_aspect_ratio));
    size *= std::min(1.f, LongestSide / std::max(size.x, size.y));
    const float width = std::ceil(size.x / WidthStep) * WidthStep;
    return {width, glm::clamp(std::round(size.y * width / size.x), 1.f, LongestSide)};
}

}  // namespace

const Bitmap& PictureConverter::Convert(const AVFrame& frame) {
    const Vec2i size = SizeToShow(frame);
    if (_picture.Size() != size) _picture = Bitmap(size, Color::Black());

    _scaler.reset(FFmpeg().sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                                AVPixelFormat(frame.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                                SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) return _picture;

    // The scaler does not read the colour matrix and range from the frame by itself.
    constexpr int unchanged = 1 << 16;
    const int* matrix =
        FFmpeg().sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
    FFmpeg().sws_setColorspaceDetails(_scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                                      unchanged, unchanged);

    std::uint8_t* const planes[4] = {_picture.Data()};
    const int strides[4] = {size.x * 4};
    FFmpeg().sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return _picture;
}

}  // namespace Engine
