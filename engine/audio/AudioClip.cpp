/*
 * Keeps a sound's encoded bytes in memory and decodes them as they are read. The clip checks the
 * stream once for its length; each reader then has a decoder and a position of its own over the
 * same shared bytes.
 */
#include "engine/audio/AudioClip.h"

#include <opusfile.h>

#include <algorithm>

#include "engine/storage/Files.h"
#include "engine/storage/JsonNode.h"

namespace Engine {
namespace {

using OpusFile = std::unique_ptr<OggOpusFile, decltype(&op_free)>;

OpusFile OpenOpus(const std::string& encoded) {
    return {op_open_memory(reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size(), nullptr), &op_free};
}

class ClipReader final : public PcmSource {
public:
    ClipReader(std::shared_ptr<const std::string> encoded, int64_t frames, bool loop)
        : _encoded(std::move(encoded)), _file(OpenOpus(*_encoded)), _frames(frames), _loop(loop) {}

    int64_t Read(std::span<float> samples) override {
        int64_t written = 0;
        while (!samples.empty() && !HasEnded()) {
            const int frames = Decode(samples);
            // The end was ruled out by the loop's condition, so no frames here means a fault, and
            // the source counts as ended from now on.
            _damaged = frames <= 0;
            if (_damaged) break;
            written += Skip(frames);
            samples = samples.subspan(static_cast<size_t>(frames) * AudioChannels);
        }
        return written;
    }

    int64_t Skip(int64_t frames) override {
        if (!_loop) frames = std::min(frames, _frames - _position);
        // In a clip of 100 frames at position 90, skipping 25 leads to 115 % 100 = 15 when
        // looping. Otherwise the skip is cut to 10 and the position stops at 100, the end.
        _position = _loop ? (_position + frames) % _frames : _position + frames;
        return frames;
    }

    bool HasEnded() const override { return _damaged || _position >= _frames; }
    int64_t Position() const override { return _position; }

private:
    int Decode(std::span<float> samples) {
        // The decoder is out of step after a skip, and at the turn of a loop.
        if (!_file || (op_pcm_tell(_file.get()) != _position && op_pcm_seek(_file.get(), _position) != 0)) return 0;
        // Takes the room in floats but returns frames per channel, often fewer than fit, which is
        // why Read loops.
        return op_read_float_stereo(_file.get(), samples.data(), static_cast<int>(samples.size()));
    }

    // The decoder reads straight from these bytes, so they must stay declared before `_file`: made
    // first, destroyed last.
    std::shared_ptr<const std::string> _encoded;
    OpusFile _file;
    int64_t _frames;
    int64_t _position = 0;
    bool _loop;
    bool _damaged = false;
};

}  // namespace

AudioClip::AudioClip(const std::filesystem::path& file)
    : _encoded(std::make_shared<const std::string>(ReadFile(file).value_or(""))) {
    if (const OpusFile opus = OpenOpus(*_encoded)) _frames = op_pcm_total(opus.get(), -1);
    // The total is negative on an error and `_frames` stays 0 when nothing opens, so one test
    // covers both.
    if (_frames <= 0) throw DataError(file.string() + ": is not an Opus sound");
}

std::unique_ptr<PcmSource> AudioClip::Open(bool loop) const {
    return std::make_unique<ClipReader>(_encoded, _frames, loop);
}

}  // namespace Engine
