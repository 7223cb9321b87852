/*
 * Walks the app's sound folders and checks that the configurations, clips and tables agree. Each
 * sound must have the group of its folder and clips that can be decoded; a voice line must also be
 * listed under its key in two localised tables, which lead to its clip and to its mouth shapes.
 */
#include "core/LipSync/LipSyncConfig.h"
#include "engine/assets/Localisation.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/AudioManager/AudioTest.h"

namespace Testing {
namespace {

using SoundAssetsTest = AudioTest;

std::string Localised(const std::string& table, const std::string& key) {
    // A missing key gives a readable text instead of an empty one, so the failed comparison names
    // the key and the table.
    return App().Shared<Localisation>().Table(table)->Find(key).value_or("no entry for " + key + " in " + table);
}

TEST_F(SoundAssetsTest, EverySoundHasItsClipsAndEveryLineItsMouthShapes) {
    AssetLibrary& assets = App().Assets();
    const std::pair<const char*, AudioGroup> folders[] = {
        {"audio/vo", AudioGroup::VO}, {"audio/sfx", AudioGroup::SFX}, {"audio/music", AudioGroup::MUSIC}};
    for (const auto& [folder, group] : folders) {
        const Texts addresses = assets.List(folder);
        EXPECT_FALSE(addresses.empty()) << folder;
        for (const std::string& address : addresses) {
            if (address.ends_with(".mouth")) continue;
            SCOPED_TRACE(address);
            const auto config = assets.LoadNow<AudioConfig>(address);
            EXPECT_EQ(config->group(), group);
            EXPECT_GT(config->totalReferences(), 0);
            for (const auto& [key, reference] : config->_audioReferences) {
                const auto clip = assets.LoadNow<AudioClip>(reference.Address());
                std::vector<float> opening(1024);
                // Read counts frames: 1024 floats hold 512 stereo frames.
                EXPECT_EQ(clip->Open(false)->Read(opening), 512);
                if (group != AudioGroup::VO) continue;
                EXPECT_EQ(Localised("AudioAssetTable", key), reference.Address());
                const auto mouth = assets.LoadNow<Kelvara::LipSync::LipSyncConfig>(Localised("LipSyncAssetTable", key));
                EXPECT_NEAR(mouth->_duration, clip->Length(), 0.02f);
            }
        }
    }
}

}  // namespace
}  // namespace Testing
