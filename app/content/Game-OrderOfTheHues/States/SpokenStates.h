#pragma once

#include <vector>

#include "app/content/Game-OrderOfTheHues/States/StateBase.h"
#include "core/AudioManager/AudioBus.h"

namespace TL::World::GameOrderOfTheHues {

/// A state that says some lines in turn, and then continues.
class SpokenState : public StateBase {
public:
    AudioBus* _audioBus = nullptr;

protected:
    /// `delay` comes before the first line.
    void Say(std::vector<AudioConfigAssetReference> lines, float delay = 0);

private:
    void SayNext(float delay);

    std::vector<AudioConfigAssetReference> _lines;
    std::size_t _voIndex = 0;
};

class StateIntro final : public SpokenState {
public:
    AudioConfigAssetReference _voIntro;

protected:
    void OnEnable() override { Say({_voIntro}); }
};

/// Explains the wheel, before the first round only.
class StateInstructions final : public SpokenState {
public:
    AudioConfigAssetReference _voThisIsAColorWheel;
    AudioConfigAssetReference _voColorsAreInOrder;
    AudioConfigAssetReference _voCanYouRemember;
    /// One for each size of wheel, from the smallest.
    std::vector<AudioConfigAssetReference> _voSegments;

protected:
    void OnEnable() override;

private:
    bool _hasPlayedInstructions = false;
};

/// Tells how many hues have gone, and what to do.
class StateReveal final : public SpokenState {
public:
    AudioConfigAssetReference _voSomeColoursRemoved;
    AudioConfigAssetReference _voDragSingular;
    AudioConfigAssetReference _voDragPlural;
    /// For one missing hue, for two, and so on.
    std::vector<AudioConfigAssetReference> _voMissing;

protected:
    void OnEnable() override;
};

/// Praises a finished round.
class StatePayoff final : public SpokenState {
public:
    AudioConfigAssetReference _voFeedbackWellDone;
    AudioConfigAssetReference _voFeedbackRightOrder;

protected:
    void OnEnable() override { Say({_voFeedbackWellDone, _voFeedbackRightOrder}); }
};

}  // namespace TL::World::GameOrderOfTheHues
