/*
 * Decodes the packets of one stream into frames timed from the start of the video, and converts
 * sound frames for the mixer. Each packet sent is followed by taking out every frame that is
 * ready, so the decoder has room for the next. Failures are counted across calls until a restart.
 */
#include "engine/media/TrackDecoder.h"

#include "engine/audio/PcmSource.h"

namespace Engine {

namespace {

// The ninth failed call since the last restart throws.
constexpr int MostFaults = 8;

}  // namespace

TrackDecoder::TrackDecoder(const AVStream& stream, double videoStart)
    : _tick(av_q2d(stream.time_base)), _videoStart(videoStart) {
    // Null for an unknown codec, which `avcodec_open2` then refuses.
    const AVCodec* codec = FFmpeg().avcodec_find_decoder(stream.codecpar->codec_id);
    _codec.reset(FFmpeg().avcodec_alloc_context3(codec));
    Checked(FFmpeg().avcodec_parameters_to_context(_codec.get(), stream.codecpar), "The video cannot be decoded");
    _codec->pkt_timebase = stream.time_base;
    Checked(FFmpeg().avcodec_open2(_codec.get(), codec, nullptr), "The video cannot be decoded");
}

std::vector<TimedFrame> TrackDecoder::Decode(const AVPacket* packet) {
    Tolerate(FFmpeg().avcodec_send_packet(_codec.get(), packet));
    std::vector<TimedFrame> frames;
    for (;;) {
        FramePtr frame(FFmpeg().av_frame_alloc());
        const int result = FFmpeg().avcodec_receive_frame(_codec.get(), frame.get());
        Tolerate(result);
        // Usually the decoder just wants more input or has ended, but a tolerated fault stops here
        // too.
        if (result < 0) return frames;

        const std::int64_t stamp = frame->best_effort_timestamp;
        // Stamp 5500 with a tick of 0.001 and a video start of 1.5 gives 4 seconds. A frame
        // without a stamp follows straight on from the one before.
        const double start = stamp == AV_NOPTS_VALUE ? _lastEnd : double(stamp) * _tick - _videoStart;
        _lastEnd = start + double(frame->pkt_duration) * _tick;
        frames.push_back({std::move(frame), start, _lastEnd});
    }
}

void TrackDecoder::Restart() {
    // Also needed after a null packet, since a drained decoder takes no more packets until it is
    // flushed.
    FFmpeg().avcodec_flush_buffers(_codec.get());
    _resampler.reset();
    _faults = 0;
}

std::vector<float> TrackDecoder::Resample(const AVFrame& sound) {
    const FramePtr mixed(FFmpeg().av_frame_alloc());
    mixed->format = AV_SAMPLE_FMT_FLT;
    mixed->sample_rate = AudioRate;
    FFmpeg().av_channel_layout_default(&mixed->ch_layout, AudioChannels);

    // The resampler takes its settings from the first frame it meets, so a change of format needs a new one.
    if (!_resampler || FFmpeg().swr_convert_frame(_resampler.get(), mixed.get(), &sound) < 0) {
        _resampler.reset(FFmpeg().swr_alloc());
        Checked(FFmpeg().swr_convert_frame(_resampler.get(), mixed.get(), &sound),
                "The video's sound cannot be converted");
    }
    const auto* samples = reinterpret_cast<const float*>(mixed->data[0]);
    // `nb_samples` counts per channel, and the channels are interleaved in the first plane.
    return {samples, samples + mixed->nb_samples * AudioChannels};
}

void TrackDecoder::Tolerate(int result) {
    if (result >= 0 || result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
    if (++_faults > MostFaults) Checked(result, "The video is damaged");
}

}  // namespace Engine
