#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager/AudioBus.h"
#include "core/AudioManager/AudioChannel.h"
#include "engine/scene/SceneTree.h"

namespace Testing {

/// What the running app has been asked to play since this was made, and what it is playing. Every `prefix` is an
/// address or the start of one: "vo/hub/welcome", "vo/hub/" or "vo/".
class SoundLog final : public Engine::Referable {
public:
    SoundLog() {
        Engine::App().Shared<Kelvara::Audio::AudioBus>().eventPlay.Bind(
            *this, [this](const Engine::AssetReference& asset, auto&&...) { _requests.push_back(asset.Address()); });
    }

    /// In order, refused ones included.
    std::vector<std::string> _requests;

    int Requested(std::string_view prefix) const {
        return int(std::ranges::count_if(_requests, [&](const auto& address) { return address.starts_with(prefix); }));
    }

    /// A sound that is waiting out its delay counts.
    static std::vector<std::string> Playing(std::string_view prefix = {}) {
        std::vector<std::string> addresses;
        for (const auto* channel : Engine::App().Scenes().FindAll<Kelvara::Audio::AudioChannel>()) {
            if (channel->isPlaying() && channel->settings()->configKey().starts_with(prefix)) {
                addresses.push_back(channel->settings()->configKey());
            }
        }
        return addresses;
    }

    static bool IsPlaying(std::string_view prefix) { return !Playing(prefix).empty(); }
};

}  // namespace Testing
