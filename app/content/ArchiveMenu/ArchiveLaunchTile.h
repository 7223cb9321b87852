/*
 * Adds to a thumbnail tile a play button and the reference of the activity it stands for.
 */
#pragma once

#include "app/content/ArchiveMenu/ArchiveTile.h"
#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "app/core/UI/GeneralUIButton.h"

namespace TL::World {

/// A tile whose play button launches an activity.
class ArchiveLaunchTile : public ArchiveTile {
public:
    Ref<GeneralUIButton> _playBtn;
    AssetReferenceDataConfigActivity _activityAssetReference;

    void SetConfigAssetReference(const AssetReferenceDataConfigActivity& reference) {
        _activityAssetReference = reference;
    }
    void Enable() { _playBtn->Show(); }
    void Disable() { _playBtn->Hide(); }
    virtual void Clear() = 0;

protected:
    using ArchiveTile::ArchiveTile;

    // A thumbnail that fails to load empties the whole tile, so the colouring tile loses its
    // outline and painting as well.
    void ClearAfterFailedLoad() override { Clear(); }
};

}  // namespace TL::World
