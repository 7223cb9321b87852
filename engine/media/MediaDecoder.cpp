/*
 * A reader thread opens the video, reads its packets and decodes the sound itself, while a second
 * thread decodes the pictures from a queue of packets. Both leave their results in `_pass`, from
 * which callers take sound and pictures; `_mutex` guards it and `_changed` wakes whoever waits on
 * it. The playhead that callers set decides how far ahead the threads work. A seek replaces the
 * whole pass under a new number, by which the threads notice that what they hold is out of date.
 */
#include "engine/media/MediaDecoder.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/PcmSource.h"

namespace Engine {

namespace {

// Seconds ahead of the playhead.
constexpr double ReadAhead = 10;
constexpr double DecodeAhead = 0.4;
constexpr double EnoughForAFrame = 0.05;
// For a video whose time stamps do not move.
constexpr std::size_t MostPackets = 2000;
constexpr std::size_t MostPictures = 32;

/// Sound that starts within this of where the last ended follows on from it without a seam.
constexpr double SeamTolerance = 0.02;
/// A video that ends this much before its stated duration has been cut off.
constexpr double MostMissing = 1;

// Sound is placed in whole frames, one sample for each channel, so that pieces meet exactly. The
// clamp keeps the product within what `llround` can return.
std::int64_t ToFrames(double seconds) {
    constexpr double beyondAnyVideo = 1e9;
    return std::llround(std::clamp(seconds, -beyondAnyVideo, beyondAnyVideo) * AudioRate);
}

}  // namespace

MediaDecoder::MediaDecoder(std::string pathOrUrl) {
    _reader = std::jthread([this, address = std::move(pathOrUrl)] {
        Run(address);
        // Set only after `Run` has returned, and so after the picture thread has been joined too.
        _hasStopped = true;
    });
}

MediaDecoder::~MediaDecoder() {
    Cancel();
}

void MediaDecoder::Cancel() {
    const Lock lock(_mutex);
    // Changed under the lock, or a thread that has just tested its condition but does not sleep
    // yet would miss the notification.
    _cancelled = true;
    _changed.notify_all();
}

MediaDecoder::Status MediaDecoder::GetStatus() const {
    const Lock lock(_mutex);
    Status status = _status;
    // At the end, `PlayableUntil` is the later end of picture and sound, so silence under the last
    // pictures must be taken as well.
    status.isDrained = AllDecoded() && _pass.soundTaken >= PlayableUntil();
    return status;
}

void MediaDecoder::Seek(double seconds) {
    const Lock lock(_mutex);
    // Queued packets, pictures and sounds go with the old pass. Starting `soundTaken` at the
    // target keeps out sound that ends before it.
    _pass = Pass{.number = _pass.number + 1, .playhead = seconds, .soundTaken = ToFrames(seconds)};
    _changed.notify_all();
}

void MediaDecoder::SetPlayhead(double seconds) {
    const Lock lock(_mutex);
    if (std::exchange(_pass.playhead, seconds) == seconds && _pass.pictures.size() < MostPictures) return;
    DropPastPictures();
    _changed.notify_all();
}

void MediaDecoder::AwaitPlayable(std::chrono::milliseconds patience) {
    Lock lock(_mutex);
    // The wait also ends when patience runs out, so returning does not mean that anything is
    // playable.
    _changed.wait_for(lock, patience, [this] {
        return _cancelled || AllDecoded() || PlayableUntil() >= ToFrames(_pass.playhead + EnoughForAFrame);
    });
}

std::vector<float> MediaDecoder::TakeSound() {
    const Lock lock(_mutex);
    const std::int64_t from = _pass.soundTaken;
    // With all decoded well ahead and the playhead at 2 s, sound goes out up to 2.4 s; at 2.1 s,
    // only the part from 2.4 to 2.5 s follows. The outer `max` gives an empty piece when the limit
    // lies before what was already taken.
    const std::int64_t to = std::max(from, std::min(PlayableUntil(), ToFrames(_pass.playhead + DecodeAhead)));
    _pass.soundTaken = to;

    // The samples start as zeros, so gaps between sounds are silent.
    std::vector<float> samples((to - from) * AudioChannels);
    for (const Sound& sound : _pass.sounds) {
        const std::int64_t first = std::max(from, sound.start);
        const std::int64_t last = std::min(to, sound.end);
        if (first >= last) continue;
        std::copy_n(sound.samples.begin() + (first - sound.start) * AudioChannels, (last - first) * AudioChannels,
                    samples.begin() + (first - from) * AudioChannels);
    }
    // A sound that reaches beyond `to` stays, and the next call copies the rest of it.
    std::erase_if(_pass.sounds, [&](const Sound& sound) { return sound.end <= to; });
    return samples;
}

FramePtr MediaDecoder::TakePicture() {
    const Lock lock(_mutex);
    // After a seek, the pictures on the way from the key frame are not shown.
    const bool hasArrived = _pass.picturesUntil > _pass.playhead || AllDecoded();
    if (_pass.pictures.empty() || !hasArrived) return nullptr;
    // The emptied entry stays in front for the picture on show, so further calls give null until
    // `DropPastPictures` brings up the next.
    return std::move(_pass.pictures.front().frame);
}

void MediaDecoder::Run(const std::string& pathOrUrl) {
    try {
        MediaSource source(pathOrUrl, _cancelled);
        TrackDecoder picture(source.Picture(), source.Start());
        std::optional<TrackDecoder> sound;
        if (source.Sound()) sound.emplace(*source.Sound(), source.Start());
        {
            const Lock lock(_mutex);
            _status.duration = source.Duration();
            _hasSound = sound.has_value();
        }
        // Declared after the decoder that it uses, so it is joined before that is destroyed.
        // `ReadPackets` returns only once `_cancelled` is set, which ends this thread as well.
        const std::jthread pictureThread([&] { DecodePictures(picture); });
        ReadPackets(source, sound ? &*sound : nullptr);
    } catch (const std::exception& fault) {
        Fail(fault);
    }
}

void MediaDecoder::ReadPackets(MediaSource& source, TrackDecoder* sound) try {
    for (std::uint64_t pass = 0;;) {
        Lock lock(_mutex);
        _changed.wait(lock, [&] { return _cancelled || pass != _pass.number || !HasReadEnough(); });
        if (_cancelled) return;
        const bool hasMoved = std::exchange(pass, _pass.number) != _pass.number;
        const double playhead = _pass.playhead;
        // Reading and decoding run unlocked, so that callers are not held up by them.
        lock.unlock();

        if (hasMoved) {
            source.Seek(playhead);
            if (sound) sound->Restart();
        }
        PacketPtr packet = source.Read();
        std::vector<std::pair<double, std::vector<float>>> sounds;
        // A null packet marks the end, and goes to both decoders so that they give up the frames
        // they still hold.
        if (sound && (!packet || packet->stream_index != source.Picture().index)) {
            for (const TimedFrame& each : sound->Decode(packet.get())) {
                sounds.emplace_back(each.start, sound->Resample(*each.frame));
            }
        }

        lock.lock();
        // A seek came in meanwhile: what was read belongs to the old pass, and the next round
        // moves the source.
        if (pass != _pass.number) continue;
        // Sounds go in before the packet, because storing the null one checks how far the sound
        // has reached.
        for (auto& [start, samples] : sounds) Store(start, std::move(samples));
        if (!packet || packet->stream_index == source.Picture().index) Store(std::move(packet), source);
        _changed.notify_all();
    }
} catch (const std::exception& fault) {
    Fail(fault);
}

void MediaDecoder::DecodePictures(TrackDecoder& decoder) try {
    for (std::uint64_t pass = 0;;) {
        Lock lock(_mutex);
        _changed.wait(lock, [&] { return _cancelled || (!_pass.packets.empty() && !HasDecodedEnough()); });
        if (_cancelled) return;
        const bool hasMoved = std::exchange(pass, _pass.number) != _pass.number;
        const PacketPtr packet = std::move(_pass.packets.front());
        _pass.packets.pop_front();
        // The packet has left the queue but its pictures are not in yet; without this mark
        // `AllDecoded` could be true too early.
        _pass.isDecoding = true;
        lock.unlock();

        if (hasMoved) decoder.Restart();
        std::vector<TimedFrame> pictures = decoder.Decode(packet.get());

        lock.lock();
        if (pass != _pass.number) continue;
        _pass.isDecoding = false;
        for (TimedFrame& picture : pictures) {
            _pass.picturesUntil = std::max(_pass.picturesUntil, picture.end);
            _pass.pictures.push_back(std::move(picture));
            _status.isReady = true;
        }
        // `isReady` outlasts seeks, so a later pass that finds no picture before the end is no
        // failure.
        if (!packet && !_status.isReady) throw std::runtime_error("The video has no picture that can be decoded");
        DropPastPictures();
        _changed.notify_all();
    }
} catch (const std::exception& fault) {
    Fail(fault);
}

void MediaDecoder::Fail(const std::exception& fault) {
    const Lock lock(_mutex);
    // Only the first failure is reported, and none after a cancel. The exchange also stops both
    // threads.
    if (_cancelled.exchange(true)) return;
    _status.error = _status.isReady ? MediaError::DecodeFailed : MediaError::LoadFailed;
    _status.problem = fault.what();
    _changed.notify_all();
}

void MediaDecoder::Store(PacketPtr packet, const MediaSource& source) {
    if (!packet) {
        // For a video of 60 s, reaching 59.2 s passes and 58.5 s throws. The playhead counts, as a
        // seek close to the end may find nothing left to read.
        const double reached = std::max({_pass.readUntil, _pass.playhead, double(_pass.soundUntil) / AudioRate});
        if (reached < source.Duration() - MostMissing) throw std::runtime_error("The video breaks off before its end");
        _pass.allRead = true;
    } else if (packet->pts != AV_NOPTS_VALUE) {
        const double end = (double(packet->pts) + double(packet->duration)) * av_q2d(source.Picture().time_base);
        // Packets come in decoding order, where time stamps can step back, so only the furthest
        // end counts. Subtracting the start makes times run from zero.
        _pass.readUntil = std::max(_pass.readUntil, end - source.Start());
    }
    // The null packet is queued too, as it tells the picture thread to finish.
    _pass.packets.push_back(std::move(packet));
}

void MediaDecoder::Store(double start, std::vector<float> samples) {
    // After sound up to 1 s, a piece at 1.015 s is moved to join it, while one at 1.03 s keeps its
    // time and leaves a gap.
    const bool followsOn = std::abs(ToFrames(start) - _pass.soundUntil) <= ToFrames(SeamTolerance);
    const std::int64_t first = followsOn ? _pass.soundUntil : ToFrames(start);
    _pass.soundUntil = first + std::ssize(samples) / AudioChannels;
    if (_pass.soundUntil > _pass.soundTaken) _pass.sounds.push_back({first, _pass.soundUntil, std::move(samples)});
}

// Keeps the last picture that has started: of starts 1.00, 1.04 and 1.08 with the playhead at
// 1.05, only the first goes. One picture always remains, however old.
void MediaDecoder::DropPastPictures() {
    while (_pass.pictures.size() > 1 && _pass.pictures[1].start <= _pass.playhead) _pass.pictures.pop_front();
}

bool MediaDecoder::HasReadEnough() const {
    // The stream that is further ahead decides, so a gap in the other does not keep the reader
    // going.
    const double reached = std::max(_pass.readUntil, double(_pass.soundUntil) / AudioRate);
    return _pass.allRead || reached >= _pass.playhead + ReadAhead ||
           std::max(_pass.packets.size(), _pass.sounds.size()) >= MostPackets;
}

bool MediaDecoder::HasDecodedEnough() const {
    // Going by starts, the picture that follows the one on show is always there when its time comes.
    return _pass.pictures.size() >= MostPictures ||
           (!_pass.pictures.empty() && _pass.pictures.back().start >= _pass.playhead + DecodeAhead);
}

bool MediaDecoder::AllDecoded() const {
    return _pass.allRead && _pass.packets.empty() && !_pass.isDecoding;
}

std::int64_t MediaDecoder::PlayableUntil() const {
    if (AllDecoded()) return std::max(ToFrames(_pass.picturesUntil), _pass.soundUntil);

    // With so much read, a stream that has nothing at the playhead has a gap there, and is not waited for.
    const bool pictureHasGap = HasReadEnough() && _pass.packets.empty() && !_pass.isDecoding;
    // The nearest limit wins: with the playhead at 5 s, pictures up to 5.2 s and sound up to 12 s,
    // the answer is 5.2 s and not 5.4 s.
    std::int64_t until = ToFrames(_pass.playhead + DecodeAhead);
    if (!pictureHasGap && !HasDecodedEnough()) until = std::min(until, ToFrames(_pass.picturesUntil));
    if (_hasSound && !HasReadEnough()) until = std::min(until, _pass.soundUntil);
    return until;
}

}  // namespace Engine
