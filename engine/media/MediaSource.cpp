/*
 * Opens a file or web address through FFmpeg, picks its picture stream and at most one sound
 * stream, and hands out their packets in the order they are stored. The constructor opens, probes
 * and chooses; reading and seeking then move one shared position in the same format context.
 * FFmpeg keeps a pointer to the `cancelled` flag, so the flag must outlive the source.
 */
#include "engine/media/MediaSource.h"

#include <algorithm>
#include <span>

#include "engine/net/HttpClient.h"

namespace Engine {

namespace {

constexpr const char* WebProtocols = "http,https,tcp,tls,httpproxy,crypto";
/// For what FFmpeg opens without `OpenChecked`, as its DASH reader does with segments. It cannot be made to verify
/// a certificate there, so it gets no TLS at all.
constexpr const char* UncheckedProtocols = "http,tcp,crypto";
// Twenty seconds.
constexpr const char* SilenceLimitMicroseconds = "20000000";

// FFmpeg asks this while it waits; any answer but 0 makes the waiting call fail.
int IsCancelled(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load();
}

/// Opens a web video, and each of an HLS video's playlists and segments. Left to itself, FFmpeg checks no certificate.
int OpenChecked(AVFormatContext* format, AVIOContext** stream, const char* url, int flags, AVDictionary** given) {
    // Options are copied because `avio_open2` replaces the dictionary it gets with the entries it
    // did not use. Ours are set after the copy, so they win over given ones of the same name.
    AVDictionary* options = nullptr;
    if (given) FFmpeg().av_dict_copy(&options, *given, 0);
    FFmpeg().av_dict_set(&options, "protocol_whitelist", WebProtocols, 0);
    FFmpeg().av_dict_set(&options, "tls_verify", "1", 0);
    FFmpeg().av_dict_set(&options, "rw_timeout", SilenceLimitMicroseconds, 0);
    const int result = FFmpeg().avio_open2(stream, url, flags, &format->interrupt_callback, &options);
    FFmpeg().av_dict_free(&options);
    return result;
}

FFmpegPtr<AVFormatContext> Open(std::string address, const std::atomic<bool>& cancelled) {
    const bool isWeb = IsWebAddress(address);
    // Without the prefix, a path such as `clip:1.mp4` would be taken for a protocol called `clip`.
    if (!isWeb && !address.starts_with("file:")) address.insert(0, "file:");

    AVFormatContext* format = FFmpeg().avformat_alloc_context();
    format->interrupt_callback = {IsCancelled, const_cast<std::atomic<bool>*>(&cancelled)};
    // Duplicated, since the context frees this string itself.
    format->protocol_whitelist = FFmpeg().av_strdup(isWeb ? UncheckedProtocols : "file");
    if (isWeb) format->io_open = OpenChecked;
    // A failed open frees the context, so the owning pointer takes it only afterwards.
    Checked(FFmpeg().avformat_open_input(&format, address.c_str(), nullptr, nullptr), "The video cannot be opened");
    return FFmpegPtr<AVFormatContext>(format);
}

}  // namespace

MediaSource::MediaSource(const std::string& pathOrUrl, const std::atomic<bool>& cancelled)
    : _format(Open(pathOrUrl, cancelled)) {
    Checked(FFmpeg().avformat_find_stream_info(_format.get(), nullptr), "The video cannot be read");
    const int picture = Checked(FFmpeg().av_find_best_stream(_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0),
                                "The video has no picture");
    // Prefers sound that belongs with the chosen picture. A negative result is no failure:
    // `_sound` stays null.
    const int sound = FFmpeg().av_find_best_stream(_format.get(), AVMEDIA_TYPE_AUDIO, -1, picture, nullptr, 0);
    _picture = _format->streams[picture];
    if (sound >= 0) _sound = _format->streams[sound];

    // A manifest's other qualities are then not downloaded.
    for (AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
        if (stream != _picture && stream != _sound) stream->discard = AVDISCARD_ALL;
    }
}

double MediaSource::Duration() const {
    // An unknown duration is a negative number here, and so becomes 0.
    return _format->duration > 0 ? double(_format->duration) / AV_TIME_BASE : 0;
}

double MediaSource::Start() const {
    return _format->start_time == AV_NOPTS_VALUE ? 0 : double(_format->start_time) / AV_TIME_BASE;
}

PacketPtr MediaSource::Read() {
    PacketPtr packet(FFmpeg().av_packet_alloc());
    // One packet serves every round; what it held of another stream is released before the next
    // read.
    for (;; FFmpeg().av_packet_unref(packet.get())) {
        const int result = FFmpeg().av_read_frame(_format.get(), packet.get());
        if (result == AVERROR_EOF) return nullptr;
        Checked(result, "The video cannot be read");
        const AVStream* stream = _format->streams[packet->stream_index];
        if (stream == _picture || stream == _sound) return packet;
    }
}

void MediaSource::Seek(double seconds) {
    // A playlist has no segment at its very end.
    seconds = std::max(0.0, std::min(seconds, Duration() - 0.5));
    // Converts to the stream's own ticks: 10 seconds into a video that starts at 1.5, with ticks
    // of 1/90000, is about 1035000.
    const auto stamp = std::int64_t((Start() + seconds) / av_q2d(_picture->time_base));
    Checked(FFmpeg().av_seek_frame(_format.get(), _picture->index, stamp, AVSEEK_FLAG_BACKWARD),
            "The video cannot be wound");
}

}  // namespace Engine
