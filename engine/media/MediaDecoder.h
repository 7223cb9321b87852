#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/media/MediaPlayer.h"
#include "engine/media/MediaSource.h"
#include "engine/media/TrackDecoder.h"

namespace Engine {

/// Opens a video and keeps decoded sound and pictures ready ahead of a playhead. One thread reads packets and decodes
/// the sound; a second decodes the pictures, so that what has arrived plays on while the network stalls.
///
/// Sound is handed out only as far as the pictures reach, and silence stands in where the video has none. Whoever
/// counts the sound that was played therefore has a clock that never runs ahead of the picture.
class MediaDecoder final {
public:
    struct Status {
        /// The first picture has been decoded.
        bool isReady = false;
        /// All the sound has been taken.
        bool isDrained = false;
        double duration = 0;
        MediaError error = MediaError::None;
        std::string problem;
    };

    explicit MediaDecoder(std::string pathOrUrl);
    /// Waits for the threads, unless `HasStopped`.
    ~MediaDecoder();

    void Cancel();
    bool HasStopped() const { return _hasStopped; }

    Status GetStatus() const;
    void Seek(double seconds);
    void SetPlayhead(double seconds);
    /// Waits until there is something to play at the playhead, or never will be.
    void AwaitPlayable(std::chrono::milliseconds patience);
    /// The samples that follow those taken last, in the mixer's format.
    std::vector<float> TakeSound();
    /// The picture at the playhead; null when it has been taken already.
    FramePtr TakePicture();

private:
    using Lock = std::unique_lock<std::mutex>;

    /// Positions count the mixer's frames from the start of the video.
    struct Sound {
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::vector<float> samples;
    };

    /// All that a seek throws away.
    struct Pass {
        /// Work that was begun for another pass is dropped.
        std::uint64_t number = 0;
        double playhead = 0;
        std::int64_t soundTaken = 0;

        /// The picture's packets; a null one ends them.
        std::deque<PacketPtr> packets;
        std::deque<TimedFrame> pictures;
        std::deque<Sound> sounds;
        double readUntil = 0;
        double picturesUntil = 0;
        std::int64_t soundUntil = 0;
        bool isDecoding = false;
        bool allRead = false;
    };

    void Run(const std::string& pathOrUrl);
    void ReadPackets(MediaSource& source, TrackDecoder* sound);
    void DecodePictures(TrackDecoder& decoder);
    void Fail(const std::exception& fault);

    // These need the lock.
    void Store(PacketPtr packet, const MediaSource& source);
    void Store(double start, std::vector<float> samples);
    void DropPastPictures();
    bool HasReadEnough() const;
    bool HasDecodedEnough() const;
    bool AllDecoded() const;
    std::int64_t PlayableUntil() const;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Pass _pass;
    Status _status;
    bool _hasSound = true;

    std::atomic<bool> _cancelled = false;
    std::atomic<bool> _hasStopped = false;
    std::jthread _reader;
};

}  // namespace Engine
