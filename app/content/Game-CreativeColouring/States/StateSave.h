#pragma once

#include "app/content/Game-CreativeColouring/CreativeColoringLogic.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::CreativeColoring {

/// Reports the page as done, writes the artwork and praises the child; returns when the last two are over.
class StateSave final : public Component {
public:
    CreativeColouringData* _data = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voFeedback;
    AudioConfigAssetReference _sfxFanfare;
    Ref<ParticleSystem> _rewardParticles;
    bool _captureResize = true;
    /// The artwork's height in pixels.
    int _captureResizeSize = 512;
    GameEvent_String* _eventProfileActivityCompleted = nullptr;
    GameEvent_Void* _eventProfileReleaseReward = nullptr;

    /// An artwork that cannot be written is logged, and the earlier one stays.
    void SaveArtwork() { StartRoutine(DoCapture()); }

protected:
    void OnCreate() override { _logic = GetObject().GetInParents<CreativeColoringLogic>(); }
    void OnEnable() override;

private:
    Routine DoCapture();
    bool WriteArtwork(const std::filesystem::path& path) const;
    void HandleVOComplete();
    void Continue() const;

    Ref<CreativeColoringLogic> _logic;
    bool _voComplete = false;
    bool _captureComplete = false;
};

}  // namespace TL::World::CreativeColoring
