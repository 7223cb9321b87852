#pragma once

#include "core/Core.h"

namespace Kelvara::Audio {

/// Gives addresses to what the sound generator makes: configurations ("vo/...", "sfx/...", "music/..."), and clips and
/// mouth shapes (their paths, "audio/...").
void RegisterSoundAssets(AssetLibrary& library);

}  // namespace Kelvara::Audio
