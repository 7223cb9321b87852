#pragma once

#include <optional>

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/core/UI/GeneralUIButton.h"

namespace TL::World::Game::ColourMixing {

/// A lever moves the mix one step towards its side's colour and then hides, until the other brings the mix back.
class ColourMixing_State_AddMoreColour final : public ColourMixing_StateBase {
public:
    static constexpr float CAMERA_INTRO_END_YPOSITION = 0;
    static constexpr float CAMERA_INTRO_MOVE_TIMING = 1.5f;
    static constexpr float CAMERA_INTRO_END_SIZE = 4.5f;

    AudioGroup _voGroup = AudioGroup::VO;
    AudioConfigAssetReference _voAddMore;
    AudioConfigAssetReference _voPullForInk, _voPullForPaint;
    AudioConfigAssetReference _voTapTheTick;
    AudioConfigAssetReference _voMixComplete;
    AudioConfigAssetReference _sfxMixing;
    Ref<GeneralUIButton> _skipStateButton;
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_Bool* _showLeversEvent = nullptr;
    GameEvent_String* _hideLeverEvent = nullptr;
    GameEvent_String* _showLeverEvent = nullptr;
    GameEvent_Void* _playAddMoreAnimationEvent = nullptr;
    GameEvent_String* _updateMixButtonColour01Event = nullptr;
    GameEvent_String* _updateMixButtonColour02Event = nullptr;

    void OnLeversRevealed();
    void OnLeverPulled(const std::string& vatName);
    void OnAddMoreAnimationComplete();
    void OnSkipState();
    void GoToNextState() override { _logic->GoToBlackAndWhite(); }
    void GoToPreviousState() override { _logic->GoToMixColours(); }

protected:
    void OnEnable() override;

private:
    void HelpVOFinsihed() { OfferTick(); }
    void OfferTick();
    void Pour(ColourMixingVat_Side& vat);
    void CheckVats();
    void Leave();

    /// What the centre vat held when the state began.
    ColourMixingColour _baseColour;
    ColourMixingColour _result;
    /// 0 for the left vat, 1 for the right.
    std::size_t _vatLeverPulled = 0;
    std::optional<std::uint64_t> _promptedInFrame;
    /// A lever pulled during the prompt puts the tick off until the pour is over.
    bool _tickOffered = false;
};

}  // namespace TL::World::Game::ColourMixing
