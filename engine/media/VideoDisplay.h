#pragma once

#include "engine/media/MediaPlayer.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a player's picture, as large as fits its object's rectangle.
class VideoDisplay final : public Renderer {
public:
    Ref<MediaPlayer> _player;
    /// Shows nothing at the very start and once the video is finished, as a still over a thumbnail needs.
    bool _onlyMidway = false;

    void Draw(DrawList& list, const Matrix& world) override;
};

}  // namespace Engine
