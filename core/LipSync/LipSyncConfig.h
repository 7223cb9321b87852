#pragma once

#include <string>
#include <vector>

#include "core/Core.h"

namespace Engine {
class JsonNode;
}

namespace Kelvara::LipSync {

/// Mouth shapes, named after the sounds that make them. Rest is the closed, silent mouth.
enum class LipSyncPhonetic { AI, E, ETC, FV, L, MBP, O, U, WQ, Rest };

/// A stretch of a line during which the mouth keeps one shape. Times are in seconds.
class LipSyncFrame final {
public:
    LipSyncFrame(int startFrame, int endFrame, float startTime, float endTime, LipSyncPhonetic phonetic,
                 std::string word);

    /// Moves the end.
    void Update(int endFrame, float endTime);
    /// Both ends count.
    bool Covers(float time) const;

    float StartFrame() const { return static_cast<float>(_startFrame); }
    float EndFrame() const { return static_cast<float>(_endFrame); }
    float StartTime() const { return _startTime; }
    float EndTime() const { return _endTime; }
    LipSyncPhonetic Phonetic() const { return _phonetic; }
    const std::string& Word() const { return _word; }

private:
    int _startFrame;
    int _endFrame;
    float _startTime;
    float _endTime;
    LipSyncPhonetic _phonetic;
    std::string _word;
};

class AbstractAudioLipSyncData : public DataAsset {
protected:
    AbstractAudioLipSyncData() = default;
};

/// The mouth shapes of one voice clip.
class LipSyncConfig final : public AbstractAudioLipSyncData {
public:
    int _fps = 0;
    int _totalFrames = 0;
    float _duration = 0;
    std::string _copy;
    /// In time order.
    std::vector<LipSyncFrame> _frames;

    /// Throws `DataError`, also when there is not one span.
    static std::shared_ptr<LipSyncConfig> FromJson(const JsonNode& json);

    /// The first span when `id` is past the end.
    const LipSyncFrame& GetFrame(int id) const { return _frames[id < totalFrames() ? id : 0]; }
    const std::vector<LipSyncFrame>& frames() const { return _frames; }
    /// The number of spans.
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    const std::string& copy() const { return _copy; }
};

using LipSyncConfigAssetReference = AssetReferenceTo<LipSyncConfig>;

}  // namespace Kelvara::LipSync

namespace TL {
using namespace Kelvara::LipSync;
}
