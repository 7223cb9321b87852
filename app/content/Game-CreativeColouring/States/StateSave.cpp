/*
 * Starts the reward, the capture and the praise together, then waits for the last two. Each sets
 * its flag and calls Continue, so whichever ends later completes the save.
 */
#include "app/content/Game-CreativeColouring/States/StateSave.h"

#include "engine/storage/Files.h"

namespace TL::World::CreativeColoring {

void StateSave::OnEnable() {
    // Cleared on every entry, or flags from an earlier save would end this one too soon.
    _voComplete = false;
    _captureComplete = false;
    _rewardParticles->Play();
    _audioBus->DispatchPlay(_sfxFanfare);
    if (_eventProfileActivityCompleted) _eventProfileActivityCompleted->Raise(_data->activityConfig->label());
    _eventProfileReleaseReward->Raise();
    SaveArtwork();
    // The opening instructions may still be playing, and would refuse the line.
    _audioBus->DispatchStopAll(AudioGroup::VO);
    _audioBus->DispatchPlay(_voFeedback, 0, {*this, &StateSave::HandleVOComplete});
}

Routine StateSave::DoCapture() {
    co_await EndOfFrame();
    _logic->CreateSnapshot(true);
    // The canvases take their snapshots at the next frame's end, in no promised order with this routine.
    co_await EndOfFrame();
    // The first wait may return before the canvases have had their turn at that frame's end; the
    // second is past it.
    co_await EndOfFrame();

    const std::filesystem::path path = _logic->pageConfig()->SaveLocation();
    MakeRoomForFile(path);
    const bool written = WriteArtwork(path);
    co_await EndOfFrame();

    if (written) {
        Log::Info("Artwork Saved to: {}", path.string());
    } else {
        Log::Error("[StateSave] The artwork could not be written to {}", path.string());
    }
    // Set even when writing failed, so that an error cannot hold the child here.
    _captureComplete = true;
    Continue();
}

bool StateSave::WriteArtwork(const std::filesystem::path& path) const {
    const Bitmap& picture = *_logic->firstCanvas()->savedTexture();
    Vec2i size = picture.Size();
    // Keeps the proportions and drops the fraction: 1024 x 768 at height 512 becomes 682 x 512.
    if (_captureResize) size = {int(float(size.x) / float(size.y) * float(_captureResizeSize)), _captureResizeSize};
    const std::string png = picture.Resized(size).EncodePng();
    return !png.empty() && WriteFile(path, png) == WriteResult::Done;
}

void StateSave::HandleVOComplete() {
    _voComplete = true;
    Continue();
}

void StateSave::Continue() const {
    if (_voComplete && _captureComplete) _logic->SaveComplete();
}

}  // namespace TL::World::CreativeColoring
