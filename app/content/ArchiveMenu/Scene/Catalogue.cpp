/*
 * Collects the items for the rows in two passes, first over the places on each colour's pathway
 * and then over all listed records. Both use one helper, which skips repeats, reads the record,
 * finds its tab and appends an item. The first sighting wins, so the pathway pass must come first:
 * it settles an item's position and its pathway.
 */
#include "app/content/ArchiveMenu/Scene/Catalogue.h"

#include <set>

#include "app/content/Pathway/Scene/PathwayScene.h"
#include "app/core/Data/DataConfigs/DataConfigPathway.h"
#include "app/core/Data/DataConfigs/DataConfigVideo.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::ArchiveMenu {

namespace {

std::optional<ArchiveMenuState> TabFor(ContentType content) {
    switch (content) {
        case ContentType::Video:
        case ContentType::VideoEpisode:
        case ContentType::VideoClip: return ArchiveMenuState::StateVideos;
        case ContentType::VideoMake:
        case ContentType::VideoLearnToDraw: return ArchiveMenuState::StateMakes;
        case ContentType::VideoSong: return ArchiveMenuState::StateSongs;
        case ContentType::GameCreativeColouring: return ArchiveMenuState::StateCreative;
        case ContentType::GameOrderOfHue: return ArchiveMenuState::StateGameOrderOfHues;
        case ContentType::GameSortingExpress: return ArchiveMenuState::StateGameSortingExpress;
        case ContentType::GameColourMixing: return ArchiveMenuState::StateGameColourMixing;
        default: return std::nullopt;
    }
}

/// Null for a record of another kind.
template <class Record>
std::shared_ptr<Record> TryRead(const std::string& address) {
    // Only a DataError is turned into null; another exception would end the whole reading.
    try {
        return std::dynamic_pointer_cast<Record>(App().Assets().LoadNow<DataConfigBase>(address));
    } catch (const DataError& error) {
        Log::Error("[ArchiveMenu] {}", error.what());
        return nullptr;
    }
}

}  // namespace

std::vector<CatalogueItem> ReadCatalogue() {
    std::vector<CatalogueItem> items;
    std::set<std::string> seen;
    const auto add = [&](const std::string& address, CharacterType pathway) {
        // Marked before the read, so a damaged record on a pathway is not read and logged again in
        // the second pass.
        if (!seen.insert(address).second) return;
        const auto record = TryRead<DataConfigActivity>(address);
        const auto tab = record ? TabFor(record->contentType()) : std::nullopt;
        if (!tab) return;
        const bool isVideo = dynamic_cast<const DataConfigVideo*>(record.get()) != nullptr;
        // A thumbnail "a/b" is shown in the row as "a/b/small" if the library has that, and as
        // "a/b" otherwise.
        const std::string thumbnail = record->thumbnail().Address(), small = thumbnail + "/small";
        items.push_back({*tab, address, isVideo ? record->_id : record->_label, thumbnail,
                         App().Assets().Contains(small) ? small : thumbnail, pathway});
    };

    for (const CharacterType colour : EnumValues<CharacterType>()) {
        if (colour == CharacterType::None) continue;
        const auto pathway = TryRead<DataConfigPathway>(Pathway::PathwayRecordAddress(colour));
        // The items of a pathway that cannot be read may still come in through the second pass,
        // without its colour.
        if (!pathway) continue;
        for (const PathwayContentItem& place : pathway->content()) {
            // The place's own type is tested first, which saves loading records the archive has no
            // tab for.
            if (TabFor(place.contentType)) add(place.assetReference().Address(), colour);
        }
    }
    for (const std::string& address : App().Assets().List("records")) add(address, CharacterType::None);
    return items;
}

}  // namespace TL::World::ArchiveMenu
