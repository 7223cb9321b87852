/*
 * Declares the press depth, timings and motions of a button; the methods are const and work on the
 * button passed in, so one shared instance can serve many buttons.
 */
#pragma once

#include "core/Core.h"

namespace TL::World::Game::ColourMixing {

/// How the game's own buttons move.
class ColourMixing_GenericButton_Animation final : public DataAsset {
public:
    static constexpr float SHRINK_AMOUNT = 0.1f;
    static constexpr float SHRINK_TIMING = 0.01f;
    static constexpr float RETURN_TIMING = 0.5f;

    void ButtonDownAnimation(Object& button) const;
    void ButtonUpAnimation(Object& button) const;
    void ShowAnimation(Object& button) const;
    void HideAnimation(Object& button) const;
};

}  // namespace TL::World::Game::ColourMixing
