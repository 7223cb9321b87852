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

void PictureConverter::Convert(const AVFrame& frame, Texels& picture) {
    const Vec2i size = SizeToShow(frame);
    _scaler.reset(FFmpeg().sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                                AVPixelFormat(frame.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                                SWS_BILINEAR, nullptr, nullptr, nullptr));
    const int stride = size.x * 4;
    picture.size = size;
    picture.bytes.resize(std::size_t(stride) * std::size_t(size.y));
    picture.isOpaque = true;
    if (!_scaler) {
        // Black.
        for (std::size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = i % 4 == 3 ? 255 : 0;
        return;
    }

    // The scaler does not read the colour matrix and range from the frame by itself.
    constexpr int unchanged = 1 << 16;
    const int* matrix =
        FFmpeg().sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
    FFmpeg().sws_setColorspaceDetails(_scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                                      unchanged, unchanged);

    // Texels run from the bottom row up, so the rows are written from the last one back.
    std::uint8_t* const planes[4] = {picture.bytes.data() + std::ptrdiff_t(stride) * (size.y - 1)};
    const int strides[4] = {-stride};
    FFmpeg().sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
}

BackgroundConverter::BackgroundConverter() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

BackgroundConverter::~BackgroundConverter() {
    _thread.request_stop();
}

void BackgroundConverter::Give(FramePtr frame) {
    const std::lock_guard lock(_mutex);
    _waiting = std::move(frame);
    _changed.notify_all();
}

void BackgroundConverter::Await() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_waiting && !_isConverting; });
}

bool BackgroundConverter::Take(Texels& picture) {
    const std::lock_guard lock(_mutex);
    if (!_converted) return false;
    std::swap(picture, *_converted);
    _spare = std::move(*_converted);
    _converted.reset();
    return true;
}

void BackgroundConverter::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return _waiting != nullptr; })) {
        FramePtr frame = std::move(_waiting);
        Texels picture = std::move(_spare);
        _isConverting = true;
        lock.unlock();
        _converter.Convert(*frame, picture);
        frame.reset();
        lock.lock();
        // A picture that was never taken lends its memory to the next.
        if (_converted) _spare = std::move(*_converted);
        _converted = std::move(picture);
        _isConverting = false;
        _changed.notify_all();
    }
}

}  // namespace Engine
