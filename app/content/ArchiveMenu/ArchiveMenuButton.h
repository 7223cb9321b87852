#pragma once

#include <string>

#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "app/core/UI/GeneralUIButton.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/ui/Image.h"

namespace TL::World::ArchiveMenu {

class ArchiveStateBase;

/// One item in a tab's row.
class ArchiveMenuButton final : public GeneralUIButton {
public:
    static constexpr float FOCUS_SCALE = 1.25f;
    static constexpr float FOCUS_TIME = 0.25f;

    /// After the base class's event of the same name.
    Event<ArchiveMenuButton&> Event_Click;

    /// The text that the item's activity reports on completion.
    std::string _id;
    Ref<Image> _icon;
    Ref<Object> _completedBadge;
    Ref<ArchiveStateBase> _baseState;
    AssetReferenceDataConfigActivity _assetReference;
    GameEvent_Void* _eventProfileUpdated = nullptr;

    const std::string& id() const { return _id; }
    const AssetReferenceDataConfigActivity& assetReference() const { return _assetReference; }
    const SpritePtr& thumbnailSprite() const { return _icon->_sprite; }
    Object& rectTransform() const { return GetObject(); }

    void E_ProfileUpdated() { ProfileUpdated(); }
    /// The focused button is enlarged and ignores presses.
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { ProfileUpdated(); }

private:
    void ProfileUpdated();

    bool _hasCompleted = false;
};

}  // namespace TL::World::ArchiveMenu
