/*
 * Shows mouth shapes either by switching objects on and off or by swapping a sprite. The object
 * renderer remembers the object it last showed so that it can hide it before the next, and keeps
 * the ordinary mouth and the speaking container opposite to each other. The sprite renderer needs
 * no such memory, as each shape replaces the last.
 */
#include "core/LipSync/LipSyncRenderers.h"

#include "core/General/Extensions.h"

namespace Kelvara::LipSync {

void LipSyncObjectRenderer::OnCreate() {
    if (!_mouthContainer) _mouthContainer = Extensions::FindChildRecursive(GetObject(), "mouth");
    if (!_lipsyncContainer) _lipsyncContainer = Extensions::FindChildRecursive(GetObject(), "lipsync");
    _hasComponents = _mouthContainer && _lipsyncContainer;
    if (!_hasComponents) return;
    ShowSpeakingMouth(false);
    // Every shape starts hidden, because `SetFrame` hides only the one it showed before.
    for (const auto& child : _lipsyncContainer->Children()) child->SetActive(false);
}

void LipSyncObjectRenderer::SetFrame(LipSyncPhonetic phonetic) {
    if (!_hasComponents) return;
    if (_currentObject) _currentObject->SetActive(false);

    // A shape with no entry counts as not speaking: if `U` is missing, the Rest entry is looked up
    // instead and the ordinary mouth is shown.
    const bool speaking = phonetic != LipSyncPhonetic::Rest && _objects.contains(phonetic);
    const auto entry = _objects.find(speaking ? phonetic : LipSyncPhonetic::Rest);
    _currentObject = entry != _objects.end() ? entry->second : nullptr;
    if (speaking && _currentObject) _currentObject->SetActive(true);
    ShowSpeakingMouth(speaking);
}

void LipSyncObjectRenderer::ShowSpeakingMouth(bool speaking) {
    _mouthContainer->SetActive(!speaking);
    _lipsyncContainer->SetActive(speaking);
}

void LipSyncSpriteRenderer::SetFrame(LipSyncPhonetic phonetic) {
    if (!FindSpriteRenderer()) return;
    auto entry = _sprites.find(phonetic);
    if (entry == _sprites.end()) {
        Log::Info("[LipSyncSpriteController] No Sprite found for: {}", EnumName(phonetic));
        entry = _sprites.find(LipSyncPhonetic::Rest);
    }
    // With neither the shape nor Rest in the dictionary, the sprite already showing is kept.
    if (entry != _sprites.end()) _spriteRenderer->_sprite = entry->second;
}

bool LipSyncSpriteRenderer::FindSpriteRenderer() {
    // Tried again at each `SetFrame` while empty, so a renderer added after creation is still
    // found.
    if (!_spriteRenderer) _spriteRenderer = GetObject().GetInChildren<SpriteRenderer>();
    if (!_spriteRenderer) Log::Info("[LipSyncSpriteController] No Sprite Renderer can be found on: {}", Name());
    return static_cast<bool>(_spriteRenderer);
}

}  // namespace Kelvara::LipSync
