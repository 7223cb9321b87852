/*
 * Registers the sound folders with the asset library and picks a reader for each file by its
 * extension.
 */
#include "core/AudioManager/SoundAssets.h"

#include "core/AudioManager/AudioConfig.h"
#include "core/LipSync/LipSyncConfig.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/JsonNode.h"

namespace Kelvara::Audio {
namespace {

std::shared_ptr<DataAsset> ReadSoundFile(const std::filesystem::path& file) {
    if (file.extension() == ".opus") return std::make_shared<AudioClip>(file);
    // The stem loses only the last extension: hello.mouth.json gives hello.mouth, whose own
    // extension is .mouth.
    if (file.stem().extension() == ".mouth") return LipSync::LipSyncConfig::FromJson(JsonNode::FromFile(file));
    return AudioConfig::FromJson(JsonNode::FromFile(file));
}

}  // namespace

void RegisterSoundAssets(AssetLibrary& library) {
    library.RegisterFolder("audio", "", "audio/", ReadSoundFile);
    // Being a std::string, kind can be joined with + to a literal on either side.
    for (const std::string kind : {"vo", "sfx", "music"}) {
        library.RegisterFolder("audio/" + kind, ".json", kind + "/", ReadSoundFile);
    }
}

}  // namespace Kelvara::Audio
