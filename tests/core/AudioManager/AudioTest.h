#pragma once

#include "core/AudioManager/AudioManager.h"
#include "core/AudioManager/SoundAssets.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/storage/JsonNode.h"
#include "tests/journeys/SoundLog.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Kelvara::Audio;
using Texts = std::vector<std::string>;

/// An audio manager serving the app's real sounds, and a few made for the tests.
class AudioTest : public EngineTest {
protected:
    // Each of these lines lasts between one and a half and three seconds.
    static constexpr const char* Line = "vo/characters/red-name";
    static constexpr const char* OtherLine = "vo/characters/blue-name";
    static constexpr const char* ProtectedLine = "protected";
    static constexpr const char* OverlappingLine = "overlapping";

    AudioTest() { AddManager(); }

    void AddManager() {
        RegisterSoundAssets(App().Assets());
        Define(ProtectedLine, R"("group": "VO", "cannotOverride": true)", {"vo/characters/green-name"});
        Define(OverlappingLine, R"("group": "VO", "canOverlap": true)", {"vo/characters/pink-name"});

        Object& object = _scene->Root().CreateInactive("Audio Manager");
        _manager = &object.Add<AudioManager>();
        _manager->_audioBus = _bus = &App().Shared<AudioBus>();
        object.SetActive(true);
    }

    /// Registers a configuration with these JSON members and the clips of these keys.
    static void Define(const std::string& address, const std::string& members, const Texts& keys) {
        std::string clips;
        for (const std::string& key : keys) {
            clips += fmt::format(R"({1}{{"key": "{0}", "clip": "audio/{0}.opus"}})", key, clips.empty() ? "" : ",");
        }
        const std::string text = fmt::format(R"({{{}, "audioReferences": [{}]}})", members, clips);
        App().Assets().Register(address, [=] { return AudioConfig::FromJson(JsonNode::FromText(text, address)); });
    }

    /// Requests a sound and runs frames until it has a channel.
    AudioChannel& Play(const std::string& address, float delay = 0, const Callback<>& onComplete = {}) {
        Ref<AudioChannel> given;
        _bus->DispatchPlay(address, delay, onComplete, {*this, [&](AudioChannel& channel) { given = channel; }});
        for (int i = 0; i < 10 && !given; ++i) RunFrames();
        return *given;
    }

    Callback<> Note(std::string text) {
        return {*this, [this, text] { _notes.push_back(text); }};
    }

    AudioManager* _manager = nullptr;
    AudioBus* _bus = nullptr;
    Texts _notes;
};

}  // namespace Testing
