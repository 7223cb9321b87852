#pragma once

#include <filesystem>
#include <future>

#include "engine/render/Texels.h"

namespace Engine {

/// Encodes a picture read back from the GPU and writes it as a PNG, with a JPG thumbnail beside it if asked, on a
/// thread of its own, so that the frame that asked is not held up. One picture at a time.
class PictureWriter final {
public:
    struct Outcome {
        /// What was written, with straight alpha.
        Bitmap picture;
        /// The file that could not be written, if any.
        std::filesystem::path failed;
    };

    PictureWriter() = default;
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    /// Waits for a picture that is still being written.
    ~PictureWriter() { Wait(); }

    /// Where to read the next picture to, while nothing is being written.
    Texels& Pixels() { return _pixels; }
    /// Starts writing `Pixels()`. An empty `thumbnail` is not written.
    void Start(std::filesystem::path file, std::filesystem::path thumbnail = {}, Vec2i thumbnailSize = {0, 0});

    bool IsWriting() const { return _writing.valid(); }
    /// The picture is on disk, or has failed, and `Finish` will not wait.
    bool IsFinished() const;
    /// Waits for the picture that is being written. Only while `IsWriting()`.
    Outcome Finish();
    /// Takes a picture that is no longer wanted, whose memory the next picture then uses, on the writing thread.
    void Recycle(Bitmap picture) { _spare = std::move(picture); }

private:
    void Wait() const;

    Texels _pixels;
    Bitmap _spare;
    /// After `_pixels`, which its thread reads.
    std::future<Outcome> _writing;
};

}  // namespace Engine
