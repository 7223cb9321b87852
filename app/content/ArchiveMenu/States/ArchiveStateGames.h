#pragma once

#include "app/content/ArchiveMenu/ArchiveGameController.h"
#include "app/content/ArchiveMenu/States/ArchiveStateBase.h"

namespace TL::World::ArchiveMenu {

/// The tab of one game, with an item for each of its records.
class ArchiveStateGames final : public ArchiveStateBase {
public:
    Ref<ArchiveGameController> _gameController;

protected:
    void ClearContent() override {
        if (_gameController) _gameController->Clear();
    }

    /// The row's small picture shows until the whole one is ready.
    void UpdateContent(const std::shared_ptr<DataConfigActivity>& config) override {
        _gameController->SetConfigAssetReference(_currentAssetReference);
        _gameController->LoadThumbnail(config->thumbnail());
        _gameController->Enable();
    }

    void SetThumbnail(const SpritePtr& sprite) override { _gameController->SetThumbnail(sprite); }
};

}  // namespace TL::World::ArchiveMenu
