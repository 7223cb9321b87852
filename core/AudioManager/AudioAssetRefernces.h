#pragma once

#include "core/Core.h"

namespace Engine {
class AudioClip;
}

namespace Kelvara::Audio {

class AudioConfig;

/// How every caller names a sound: "vo/AREA/NAME", "sfx/NAME" or "music/NAME".
using AudioConfigAssetReference = AssetReferenceTo<AudioConfig>;
using AudioClipAssetReference = AssetReferenceTo<AudioClip>;

}  // namespace Kelvara::Audio

namespace TL {
using namespace Kelvara::Audio;
}
