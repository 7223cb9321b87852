#pragma once

// Private to engine/media: FFmpeg's headers, and owning pointers to its types.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace Engine {

struct FFmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using FFmpegPtr = std::unique_ptr<T, FFmpegDeleter>;
using FramePtr = FFmpegPtr<AVFrame>;
using PacketPtr = FFmpegPtr<AVPacket>;

/// Passes a result on, or throws `std::runtime_error` with `failure` and FFmpeg's reason.
inline int Checked(int result, const char* failure) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("{}: {}", failure, reason));
}

}  // namespace Engine
