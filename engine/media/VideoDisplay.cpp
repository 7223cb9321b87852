/*
 * Draws the player's current picture centred in the object's rectangle, with its proportions kept.
 */
#include "engine/media/VideoDisplay.h"

namespace Engine {

void VideoDisplay::Draw(DrawList& list, const Matrix& world) {
    if (!_player || (_onlyMidway && (_player->Time() == 0 || _player->IsFinished()))) return;
    const Texture* picture = _player->Picture();
    if (!picture) return;

    const Rect area = GetObject().LocalRect();
    const Vec2 size = picture->Size();
    // A 1600 by 900 picture in a 400 by 300 area is scaled by 0.25, to 400 by 225.
    const Vec2 fit = area.Size() / size;
    list.AddQuad(Rect::Around(area.Centre(), size * std::min(fit.x, fit.y)), world, picture);
}

}  // namespace Engine
