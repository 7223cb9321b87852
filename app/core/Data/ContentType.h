#pragma once

namespace TL::World {

/// The kind of a scene or of a piece of content.
enum class ContentType {
    None,
    Title,
    Parents,
    ArchiveMenu,
    Pathway,
    GameOrderOfHue,
    GameDressingUp,
    GameCreativeColouring,
    GameSortingExpress,
    FavouriteThing,
    Video,
    VideoMake,
    VideoSong,
    VideoEpisode,
    VideoClip,
    VideoLearnToDraw,
    GameColourMixing,
};

}  // namespace TL::World
