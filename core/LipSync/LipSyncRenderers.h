#pragma once

#include "core/General/SerializedDictionary.h"
#include "core/LipSync/LipSyncConfig.h"
#include "engine/render/Renderer.h"

namespace Kelvara::LipSync {

/// Turns a mouth shape into a picture.
class LipSyncRendererBase : public Component {
public:
    virtual void SetFrame(LipSyncPhonetic phonetic) = 0;
};

using LipSyncObjectDictionary = SerializedDictionary<LipSyncPhonetic, Ref<Object>>;

/// Shows one object for each shape, and the ordinary mouth at rest or for a shape that has none.
class LipSyncObjectRenderer final : public LipSyncRendererBase {
public:
    /// When not set, these are the descendants named "mouth" and "lipsync". Without both, nothing is shown or hidden.
    Ref<Object> _mouthContainer;
    Ref<Object> _lipsyncContainer;
    LipSyncObjectDictionary _objects;

    void SetFrame(LipSyncPhonetic phonetic) override;

protected:
    void OnCreate() override;

private:
    void ShowSpeakingMouth(bool speaking);

    Ref<Object> _currentObject;
    bool _hasComponents = false;
};

using LipSyncSpriteDictionary = SerializedDictionary<LipSyncPhonetic, SpritePtr>;

/// Swaps one renderer's sprite; a shape without a sprite shows the Rest one.
class LipSyncSpriteRenderer final : public LipSyncRendererBase {
public:
    LipSyncSpriteDictionary _sprites;
    /// When not set, the first one on this object or below it.
    Ref<SpriteRenderer> _spriteRenderer;

    void SetFrame(LipSyncPhonetic phonetic) override;

protected:
    void OnCreate() override { FindSpriteRenderer(); }

private:
    bool FindSpriteRenderer();
};

class LipSyncMorphRenderer final : public LipSyncRendererBase {
public:
    void SetFrame(LipSyncPhonetic) override {}
};

}  // namespace Kelvara::LipSync
