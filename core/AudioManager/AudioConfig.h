#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AudioManager/AudioAssetRefernces.h"
#include "core/AudioManager/AudioGroup.h"

namespace Engine {
class JsonNode;
}

namespace Kelvara::Audio {

struct AudioConfigAudioReference {
    /// The clip's entry in the localised tables, and what a playing sound is recognised by.
    std::string key;
    AudioClipAssetReference assetReference;
};

class AbstractAudioConfig : public DataAsset {
protected:
    AbstractAudioConfig() = default;
};

/// One sound: the clips it may play, and how.
class AudioConfig final : public AbstractAudioConfig {
public:
    std::vector<AudioConfigAudioReference> _audioReferences;
    float _volumeScale = 1;
    AudioGroup _group = AudioGroup::MUSIC;
    bool _loop = false;
    /// While this line plays, later lines are refused.
    bool _cannotOverride = false;
    /// This line may play beside one that is already playing.
    bool _canOverlap = false;
    /// Picks the clip at random instead of in turn.
    bool random = false;

    /// Throws `DataError`.
    static std::shared_ptr<AudioConfig> FromJson(const JsonNode& json);

    float volumeScale() const { return _volumeScale; }
    AudioGroup group() const { return _group; }
    bool loop() const { return _loop; }
    bool cannotOverride() const { return _cannotOverride; }
    bool canOverlap() const { return _canOverlap; }
    int totalReferences() const { return static_cast<int>(_audioReferences.size()); }

    /// Each of these chooses a clip anew, and gives nothing when there is none.
    std::optional<AudioConfigAudioReference> GetAudioReference() const;
    AudioClipAssetReference GetAssetReference() const;
    std::string GetAssetKey() const;

    void OnEnable() override;

private:
    std::vector<std::shared_ptr<AudioClip>> _audioClips;
};

}  // namespace Kelvara::Audio
