#pragma once

#include "app/content/Game-CreativeColouring/CreativeColouringData.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/animation/Animator.h"

namespace TL::World::CreativeColoring {

/// A menu that its object's animator shows and hides, and that offers help when it has been open a while.
class UIControllerBase : public Component {
public:
    CreativeColouringData* _data = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voHelp;

    /// Each cancels the other while that is still pending, so the later request holds.
    virtual void Show(float delay);
    virtual void Hide(float delay);
    bool IsShowing() const { return _isShowing; }

protected:
    void OnCreate() override { _animator = GetObject().Get<Animator>(); }
    virtual void DoShow();
    virtual void DoHide();

    void PlayHelp();
    void ClearHelp();
    void PlayVOHelp();

private:
    void CancelPending();

    Ref<Animator> _animator;
    bool _isShowing = false;
};

}  // namespace TL::World::CreativeColoring
