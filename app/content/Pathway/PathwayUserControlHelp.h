#pragma once

#include <vector>

#include "app/content/Pathway/Data/PathwayData.h"

namespace TL::World::Pathway {

/// Speaks to a child who is doing nothing: first how to walk, then what the nearest place offers.
class PathwayUserControlHelp final : public Component {
public:
    /// The idle seconds before a hint.
    float _voTimeout = 4;
    /// After this long without a tap, the child is told again how to walk.
    float _tappedTimeout = 10;
    PathwayData* _pathwayData = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voTapOnAFavouriteThing;
    AudioConfigAssetReference _voTapOnTheArrowToMeet;
    AudioConfigAssetReference _voTapToMoveTheTintling;
    AudioConfigAssetReference _voTapOnHouseToDressup;
    AudioConfigAssetReference _voTapOnPlinthOrderOfHue;
    AudioConfigAssetReference _voTapOnPlinthColouring;
    AudioConfigAssetReference _voTapOnPlinthSortingExpress;
    AudioConfigAssetReference _voTapOnPlinthWatchVideo;

    /// `tapped` skips the hint on how to walk.
    void Setup(bool tapped);
    void Tapped();
    /// Starts both timers afresh.
    void Reset();
    /// No hint comes until the next `Reset`, even when one is being spoken now.
    void Stop();

    void StartTappedTimer();
    void StopTappedTimer();
    void StartVOTimer();
    void StopVOTimer();

    void PlayVO();
    /// The hint that is due; an invalid reference when there is none.
    AudioConfigAssetReference GetVOAsset();

protected:
    void OnDisable() override { Reset(); }

private:
    void HandleVOTimerTriggered() { PlayVO(); }
    void HandleTappedTimerTriggered() { _hasTapped = false; }
    void HandleVOComplete();
    AudioConfigAssetReference HintFor(ContentType content) const;

    bool _tapTimerIsRunning = false;
    /// Stays set while a hint is spoken.
    bool _voTimerIsRunning = false;
    std::vector<Ref<ItemLocation>> _locations;
    bool _hasTapped = false;
    Vec3 _characterPosition{0, 0, 0};
};

}  // namespace TL::World::Pathway
