#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/audio/PcmSource.h"

namespace Engine {

/// An Ogg Opus sound. It stays encoded in memory and is decoded a little at a time as it plays.
class AudioClip final : public DataAsset {
public:
    /// Throws `DataError` when the file is not an Opus stream with some sound in it.
    explicit AudioClip(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / AudioRate; }

    /// A reader at the clip's beginning, which may outlive the clip.
    std::unique_ptr<PcmSource> Open(bool loop) const;

private:
    std::shared_ptr<const std::string> _encoded;
    int64_t _frames = 0;
};

}  // namespace Engine
