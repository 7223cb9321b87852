#pragma once

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/render/Texture.h"
#include "engine/render/TextureDecoder.h"

namespace Engine {

/// A texture's picture: waiting in one of three forms until it is first needed, and from then on on the GPU alone.
struct Texture::Storage {
    explicit Storage(const Texture& owner);
    ~Storage();

    /// Binds it to the active texture unit, uploading whatever is waiting. Sampled at `mipmap` alone, if it is given,
    /// and otherwise at whichever each pixel needs. One mipmap for a whole draw costs a renderer with no GPU far less.
    void Bind(std::optional<int> mipmap = std::nullopt);
    /// Binds it, and uploads as much of its decoded file as goes up before `deadline`, a few rows at a time; the rest
    /// follows in later calls, or all at once when it is drawn with. True once all of it is up.
    bool UploadPart(std::chrono::steady_clock::time_point deadline);
    /// Whether a file waits to be decoded, or to finish going up.
    bool IsWaitingForFile() const { return _job || !_goingUp.empty(); }
    /// The bytes that the driver sets aside, all at once, for a file that has yet to begin going up; none once it has.
    std::size_t RoomToSetAside() const;
    /// Forgets what waits to go up, for a picture that is given instead.
    void ForgetWaiting();
    /// Sends up whatever waits for it, leaving the active unit's binding as it was.
    void SendWaiting();
    /// Makes it the target of draws.
    void BindAsTarget();
    /// Makes it what copies between targets read, once it has been a target.
    void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer); }
    /// Changes whenever what the texture shows may have changed, and is never the same for two textures, so that a
    /// frame can tell whether a picture it shows again is the same.
    std::uint64_t Stamp() const { return _stamp; }
    void MarkChanged();
    /// Whether it has ever been uploaded.
    bool IsOnGpu() const { return _name != 0; }
    /// Whether what was last uploaded has no transparency, and cannot have been drawn into since.
    bool IsOpaque() const { return _isOpaque && _framebuffer == 0; }
    /// The same, of what it will show when it is next drawn.
    bool WillBeOpaque() const {
        if (_job || _fill || _isUnset || !_parts.empty() || _framebuffer != 0) return false;
        if (!_goingUp.empty()) return _goingUp[0].isOpaque;
        return _picture.bytes.empty() ? _isOpaque : _picture.isOpaque;
    }

    /// Waiting: a file.
    std::shared_ptr<DecodeJob> _job;
    /// Waiting: a picture.
    Texels _picture;
    /// Waiting: one colour all over.
    std::optional<Color> _fill;
    /// Waiting, after any of the rest: parts of the picture, by their bottom left corners.
    std::vector<std::pair<Vec2i, Texels>> _parts;
    /// Waiting: room for the picture, with nothing in it defined.
    bool _isUnset = false;
    /// Whether a waiting picture is given mipmaps. One that is replaced over and over is not worth it.
    bool _wantsMipmaps = false;

private:
    void UploadWaiting();
    void UploadPicture();
    void Upload(std::span<const Texels> levels);
    /// Gives it room for the picture, and clears that to `fill`, through a framebuffer of its own.
    void ClearTo(Color fill);
    /// Takes the decoded file's mipmaps, and gives the texture room for them.
    void BeginGoingUp();
    /// Uploads the next rows of `_goingUp`; false when there were none.
    bool UploadRows();
    void ApplySampling(std::optional<int> mipmap);

    const Texture& _owner;
    std::uint64_t _stamp;
    /// Expires with the OpenGL context, which takes the texture with it.
    std::weak_ptr<void> _context;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    Vec2i _uploadedSize{0, 0};
    bool _isOpaque = false;
    std::optional<std::tuple<Filter, Wrap, std::optional<int>>> _sampling;
    /// A decoded file's mipmaps, while they go up in parts, and how far they have gone.
    std::vector<Texels> _goingUp;
    std::size_t _levelGoingUp = 0;
    int _rowsUp = 0;
};

}  // namespace Engine
