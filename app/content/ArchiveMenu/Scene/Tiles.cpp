#include "app/content/ArchiveMenu/Scene/Tiles.h"

#include "app/content/ArchiveMenu/Scene/Room.h"
#include "app/core/UI/Buttons.h"
#include "app/core/UI/Panels.h"
#include "app/core/Video/VideoPlayerBuilder.h"

namespace TL::World::ArchiveMenu {

namespace {

constexpr Vec2 PictureSize{960, 640};
constexpr float Rim = (TileSize.x - PictureSize.x) / 2;

Object& AddTile(Object& page) {
    return AddRect(page, "Tile", {.size = TileSize}, TilePosition);
}

Image& AddLayer(Object& parent, std::string name) {
    return AddRect(parent, std::move(name), Layout::Fill()).Add<Image>();
}

/// Gives the tile a frame like the video player's set, and a play button. Returns the place for its picture.
Object& DressLaunchTile(ArchiveLaunchTile& tile) {
    Object& object = tile.GetObject();
    Object& picture = AddRect(object, "Picture", {.size = PictureSize}, {0, (TileSize.y - PictureSize.y) / 2 - Rim});
    // The frame's drawing has a clear margin, deeper at the bottom for its shadow.
    AddImage(object, "Frame", "archive/frame", {0, -5}, TileSize + Vec2(6, 16));
    tile._playBtn = AddRoundButton(
        object, "Button-Launch",
        {.icon = "ui/play", .anchor = Anchor::Bottom, .position = {0, 72}, .size = 176, .start = ButtonStart::Hidden});
    return picture;
}

}  // namespace

ArchiveVideoController& AddVideoTile(Object& page) {
    auto& tile = AddTile(page).Add<ArchiveVideoController>();
    const Video::VideoPlayerParts player = Video::AddVideoPlayer(tile.GetObject(), PictureSize.x);
    tile._videoController = player.controller;
    tile._videoRenderer = player.picture;
    tile._videoThumb = player.thumbnail;
    tile._videoLoading = player.loading;
    tile._playBtn = player.playButton;

    // Full screen moves the picture out of the page, which need not be drawn behind it.
    auto& group = page.Add<CanvasGroup>();
    player.controls._eventFullScreenChanged.Bind(group, [&group](bool full) { group._alpha = full ? 0 : 1; });

    // A video that cannot be had leaves its thumbnail, and not a ring that turns for ever.
    player.controller.Event_ErrorCallback.Bind(tile, [&tile] {
        tile.controller().Stop();
        tile.ClearVideo();
        tile._playBtn->Hide();
    });
    return tile;
}

ArchiveArtworkController& AddArtworkTile(Object& page) {
    auto& tile = AddTile(page).Add<ArchiveArtworkController>();
    Object& picture = DressLaunchTile(tile);
    Object& artwork = AddRect(picture, "Artwork", Layout::Fill());
    tile._artworkCanvasGroup = artwork.Add<CanvasGroup>();
    tile._artwork = AddLayer(artwork, "Painting");
    tile._artworkOutline = AddLayer(artwork, "Outline");
    tile._artworkOutline->_material = std::make_shared<Material>();
    tile._artworkThumb = AddLayer(picture, "Thumbnail");
    return tile;
}

ArchiveGameController& AddGameTile(Object& page) {
    auto& tile = AddTile(page).Add<ArchiveGameController>();
    tile._gameThumbnail = AddLayer(DressLaunchTile(tile), "Thumbnail");
    return tile;
}

}  // namespace TL::World::ArchiveMenu
