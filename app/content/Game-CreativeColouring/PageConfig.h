#pragma once

#include <filesystem>
#include <string>

#include "characters/CharacterType.h"
#include "core/AudioManager/AudioAssetRefernces.h"
#include "painting/Drawing/PaintingPageConfig.h"

namespace TL::World::CreativeColoring {

using namespace Kelvara::Games::Painting;

/// A page to colour, and where its finished artwork is kept. `assets/pages/NAME.json` is "page-NAME". The artwork holds
/// the paint alone; the lines are the first canvas's outline sprite.
class PageConfig final : public PaintingPageConfig {
public:
    CharacterType _characterType = CharacterType::None;
    /// The page's number within its colour.
    int _id = 0;
    AudioConfigAssetReference _introVO;

    CharacterType characterType() const { return _characterType; }
    int id() const { return _id; }
    const AudioConfigAssetReference& introVO() const { return _introVO; }
    /// Such as "Red-1".
    std::string name() const;

    static std::filesystem::path SaveDirectory();
    static std::string SaveFileName(CharacterType characterType, int id);
    /// Makes the directory when it is missing.
    static std::filesystem::path SaveLocation(CharacterType characterType, int id);
    static bool HasPainted(CharacterType characterType, int id);
    std::filesystem::path SaveLocation() const { return SaveLocation(_characterType, _id); }
    bool HasPainted() const { return HasPainted(_characterType, _id); }

    static void RegisterAssets(AssetLibrary& library);
};

using PageConfigAssetReference = AssetReferenceTo<PageConfig>;

}  // namespace TL::World::CreativeColoring
