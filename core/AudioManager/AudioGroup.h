#pragma once

/// NONE is the group of an idle channel.
enum class AudioGroup { MUSIC, SFX, VO, NONE };
