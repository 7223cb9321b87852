/*
 * Each picture is one async task: `Start` launches it, `IsFinished` polls its future, and `Finish`
 * takes the outcome, which makes the writer idle again.
 */
#include "engine/render/PictureWriter.h"

#include "engine/storage/Files.h"

namespace Engine {

namespace {

// Empty `bytes` count as a failure, and no file is then written.
bool Write(const std::filesystem::path& path, std::string_view bytes) {
    return !bytes.empty() && WriteFile(path, bytes) == WriteResult::Done;
}

PictureWriter::Outcome Encode(const Texels& pixels, Bitmap spare, const std::filesystem::path& file,
                              const std::filesystem::path& thumbnail, Vec2i thumbnailSize) {
    Bitmap picture = pixels.ToBitmap(std::move(spare));
    // If this fails, the thumbnail is not tried, but the picture is still handed back.
    if (!Write(file, picture.EncodePng())) return {std::move(picture), file};
    if (!thumbnail.empty() && !Write(thumbnail, picture.Resized(thumbnailSize).EncodeJpg(100))) {
        return {std::move(picture), thumbnail};
    }
    return {std::move(picture), {}};
}

}  // namespace

void PictureWriter::Start(std::filesystem::path file, std::filesystem::path thumbnail, Vec2i thumbnailSize) {
    Wait();
    // The texels go by reference, so they must stay unchanged until the task ends; the rest is
    // moved into it.
    _writing = std::async(std::launch::async, Encode, std::cref(_pixels), std::move(_spare), std::move(file),
                          std::move(thumbnail), thumbnailSize);
    _spare = {};
}

bool PictureWriter::IsFinished() const {
    return _writing.valid() && _writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PictureWriter::Outcome PictureWriter::Finish() {
    // `get` empties the future, so a second call needs another `Start` first.
    return _writing.get();
}

void PictureWriter::Wait() const {
    if (_writing.valid()) _writing.wait();
}

}  // namespace Engine
