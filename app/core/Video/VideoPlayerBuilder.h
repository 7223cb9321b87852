#pragma once

#include <string>

#include "app/core/Video/VideoUIControl.h"
#include "engine/ui/Image.h"

namespace TL::World::Video {

/// What a scene may want to reach in a video player.
struct VideoPlayerParts {
    Object& root;
    VideoController& controller;
    VideoUIControl& controls;
    /// The moving picture, and the group that can fade it.
    Object& picture;
    CanvasGroup& pictureGroup;
    /// Shown until the video plays, and after its end. It shows nothing while it has no sprite.
    Image& thumbnail;
    Image& loading;
    GeneralUIButton& playButton;
};

/// The whole player's size, in canvas pixels, when its 16:9 picture is `pictureWidth` across: 56 wider than the
/// picture and 200 taller.
Vec2 VideoPlayerSize(float pictureWidth);

/// Adds "VideoPlayer", centred on `position`, to an object on a canvas: a cream set with a screen, the buttons
/// "Button-VideoPlay", "Button-VideoPause", "Button-FullScreen" and "Button-SmallScreen", and a "Scrubber". It is wired
/// to the audio bus and the video host; all that is left is to load a video while it is active:
///
///     player.controller.LoadLocalVideo(ShippedVideoPath(record.fileName()), true);
VideoPlayerParts AddVideoPlayer(Object& parent, float pictureWidth, Vec2 position = {0, 0});

}  // namespace TL::World::Video
