#pragma once

#include "tools/videos/main/Studio.h"

// The shipped videos. Their lines are in assets/sound-sources/lines/videos.tsv.
namespace TL::Videos {

/// The three primary colours, each with a thing of that colour.
void SongOfColours(Studio& studio);
/// Each pair of primaries and the colour that it makes.
void SongOfMixing(Studio& studio);

/// Where a rainbow comes from, and the order of its colours.
void StoryOfTheRainbow(Studio& studio);
/// Colours need light.
void StoryOfTheNight(Studio& studio);

/// Mixing two paints.
void MakeOrange(Studio& studio);
/// Lightening a paint with white.
void MakePink(Studio& studio);

}  // namespace TL::Videos
