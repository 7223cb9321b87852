#pragma once

#include <vector>

#include "app/content/Game-ColourMixing/Machine/RandomMachine_Lever.h"
#include "app/core/UI/GeneralUIButton.h"

namespace TL::World::Game::ColourMixing {

class ColourMixing_State_PickItem;

/// Shows the items in turn, and after a pull of its lever spins through them, ever slower, until it lands on one.
class RandomMachine_Controller final : public Component {
public:
    static constexpr float NORMAL_SHRINK_ANIMATION_TIMING = 0.25f;
    static constexpr float NORMAL_PAUSE_TIME = 0.75f;
    static constexpr float NORMAL_POP_UP_TIMING = 0.5f;
    static constexpr float RANDOM_ANIMATION_START_VALUE = 0.1f;
    static constexpr float RANDOM_ANIMATION_SHRINK_TIMING = 0.1f;
    static constexpr float OFF_SCREEN_POSITION = 7.75f;
    static constexpr float OFF_SCREEN_TIMING = 2;

    Ref<ColourMixing_State_PickItem> _state;
    AudioBus* _audioBus = nullptr;
    AudioGroup _voGroup = AudioGroup::VO;
    AudioConfigAssetReference _sfxItemPop;
    AudioConfigAssetReference _sfxItemLanded;
    AudioConfigAssetReference _sfxChains;
    Ref<Object> _itemsParent;
    Ref<GeneralUIButton> _skipStateButton;
    Ref<RandomMachine_Lever> _lever;
    std::vector<Ref<Object>> _disks;

    /// Takes the children of `_itemsParent`, of which there is at least one.
    void OnItemsCreated();
    void PickRandomAnimal();
    void OnHideRandomMachine();

protected:
    void OnEnable() override;

private:
    static constexpr float RestingTiming = 0.01f;

    Object& Showing() const { return *_items[_currentItemIndex]; }
    Object& Advance();
    void IdleStep();
    void SpinStep();
    void Land();

    std::vector<Ref<Object>> _items;
    Ref<Object> _currentItem;
    std::size_t _currentItemIndex = 0;
    /// How long the next item of a spin takes to grow. The spin ends when it reaches a second.
    float _animationTiming = RestingTiming;
};

}  // namespace TL::World::Game::ColourMixing
