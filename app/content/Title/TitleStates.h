#pragma once

#include "app/content/Title/TitleLogic.h"
#include "app/core/Grownups/GrownupsGatePopover.h"
#include "engine/ui/UIWindow.h"

namespace TL::World::Title {

/// The logos and buttons pop in, to the title music.
class TitleStateIntro final : public Component {
public:
    Ref<Object> _tlLogo;
    Ref<Object> _tlWorldLogo;
    Ref<Object> _newContentBadge;
    Ref<GeneralUIButton> _playButton;
    Ref<GeneralUIButton> _parentsButton;
    float _delayPlay = 0;
    float _delayParents = 0;
    float _delayNewContent = 0;
    AudioBus* _audioBus = nullptr;
    /// Spoken once for each load of the scene.
    AudioConfigAssetReference _voTitle;
    AudioConfigAssetReference _music;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _hasPlayedTitle = false;
};

/// The age question stands over the title.
class TitleStateParents final : public Component {
public:
    Ref<TitleLogic> _logic;
    AssetReference _grownupScene;
    Ref<Core::Grownups::GrownupsGatePopover> _grownupsGatePopover;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;

    void E_Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleEventSuccess(bool success);
    void RaiseSceneLoadEvent() { _eventSceneLoad->Raise(_grownupScene, true, false, true); }

    Ref<UIWindow> _grownupsWindow;
};

}  // namespace TL::World::Title
