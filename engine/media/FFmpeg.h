#pragma once

// Private to engine/media: FFmpeg's headers and functions, and owning pointers to its types.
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

/// The functions that we use. FFmpeg's libraries and the hundred that they need take as long to load as all the rest of
/// the app takes to start, so they are not linked, but loaded for the first video.
class FFmpegFunctions final {
public:
#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FFMPEG_FUNCTION(av_channel_layout_default);
    FFMPEG_FUNCTION(av_dict_copy);
    FFMPEG_FUNCTION(av_dict_free);
    FFMPEG_FUNCTION(av_dict_set);
    FFMPEG_FUNCTION(av_find_best_stream);
    FFMPEG_FUNCTION(av_frame_alloc);
    FFMPEG_FUNCTION(av_frame_free);
    FFMPEG_FUNCTION(av_log_set_level);
    FFMPEG_FUNCTION(av_packet_alloc);
    FFMPEG_FUNCTION(av_packet_free);
    FFMPEG_FUNCTION(av_packet_unref);
    FFMPEG_FUNCTION(av_read_frame);
    FFMPEG_FUNCTION(av_seek_frame);
    FFMPEG_FUNCTION(av_strdup);
    FFMPEG_FUNCTION(av_strerror);
    FFMPEG_FUNCTION(avcodec_alloc_context3);
    FFMPEG_FUNCTION(avcodec_find_decoder);
    FFMPEG_FUNCTION(avcodec_flush_buffers);
    FFMPEG_FUNCTION(avcodec_free_context);
    FFMPEG_FUNCTION(avcodec_open2);
    FFMPEG_FUNCTION(avcodec_parameters_to_context);
    FFMPEG_FUNCTION(avcodec_receive_frame);
    FFMPEG_FUNCTION(avcodec_send_packet);
    FFMPEG_FUNCTION(avformat_alloc_context);
    FFMPEG_FUNCTION(avformat_close_input);
    FFMPEG_FUNCTION(avformat_find_stream_info);
    FFMPEG_FUNCTION(avformat_open_input);
    FFMPEG_FUNCTION(avio_open2);
    FFMPEG_FUNCTION(swr_alloc);
    FFMPEG_FUNCTION(swr_convert_frame);
    FFMPEG_FUNCTION(swr_free);
    FFMPEG_FUNCTION(sws_freeContext);
    FFMPEG_FUNCTION(sws_getCachedContext);
    FFMPEG_FUNCTION(sws_getCoefficients);
    FFMPEG_FUNCTION(sws_scale);
    FFMPEG_FUNCTION(sws_setColorspaceDetails);
#undef FFMPEG_FUNCTION

private:
    static void* Find(const char* name);
};

/// The first call is slow, and throws `std::runtime_error` when the libraries are missing.
const FFmpegFunctions& FFmpeg();

struct FFmpegDeleter {
    void operator()(AVCodecContext* codec) const { FFmpeg().avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { FFmpeg().avformat_close_input(&format); }
    void operator()(AVFrame* frame) const { FFmpeg().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { FFmpeg().av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { FFmpeg().swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { FFmpeg().sws_freeContext(scaler); }
};

template <class T>
using FFmpegPtr = std::unique_ptr<T, FFmpegDeleter>;
using FramePtr = FFmpegPtr<AVFrame>;
using PacketPtr = FFmpegPtr<AVPacket>;

/// Passes a result on, or throws `std::runtime_error` with `failure` and FFmpeg's reason.
inline int Checked(int result, const char* failure) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    FFmpeg().av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("{}: {}", failure, reason));
}

}  // namespace Engine
