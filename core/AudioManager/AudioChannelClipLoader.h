#pragma once

#include "core/AudioManager/AudioPlaySettings.h"

namespace Kelvara::Audio {

/// Loads and holds the clip of a channel's request; a voice clip comes in the current language.
class AudioChannelClipLoader final : public Component {
public:
    /// Raised once for each `Load`, perhaps before it returns, whether or not there is a clip.
    Event<AudioChannelClipLoader&> Event_LoadComplete;

    void Load(const AudioChannelSettings& settings);
    void Release();
    void Complete() { Event_LoadComplete.Raise(*this); }

    /// True once a load has ended, even badly; false when none could be started.
    bool hasLoaded() const { return _loadComplete; }
    const std::shared_ptr<AudioClip>& audioClip() const { return _audioClip; }

private:
    void GiveUp(std::string_view reason);
    void HandleLoadComplete();

    LoadHandle _loadHandle;
    bool _loadComplete = false;
    std::shared_ptr<AudioClip> _audioClip;
};

}  // namespace Kelvara::Audio
