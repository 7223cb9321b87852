#pragma once

#include "app/content/ArchiveMenu/ArchiveArtworkController.h"
#include "app/content/ArchiveMenu/States/ArchiveStateBase.h"

namespace TL::World::ArchiveMenu {

/// The tab of colouring pages, each shown with the child's painting.
class ArchiveStateCreatives final : public ArchiveStateBase {
public:
    Ref<ArchiveArtworkController> _artworkController;

protected:
    void ClearContent() override;
    void UpdateContent(const std::shared_ptr<DataConfigActivity>& config) override;
    void SetThumbnail(const SpritePtr& sprite) override { _artworkController->SetThumbnail(sprite); }

private:
    void HandlePageLoaded(const LoadHandle& handle);

    LoadHandle _pageLoadHandle;
};

}  // namespace TL::World::ArchiveMenu
