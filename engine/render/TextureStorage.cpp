#include "engine/render/TextureStorage.h"

#include "engine/base/Log.h"
#include "engine/render/Device.h"

namespace Engine {

namespace {

/// How much of a picture goes up at once while it goes up in parts. Less would cost more in calls than it saves.
constexpr std::size_t BytesPerPart = std::size_t(128) << 10;

/// A texture that draws go into, which is given a framebuffer sooner or later.
bool IsDrawnInto(const Texture& texture) {
    return dynamic_cast<const RenderTexture*>(&texture) != nullptr;
}

/// Whether every channel is 0 or 1, so that a clear gives the bytes that a picture filled with it would, however the
/// driver rounds; and premultiplied already.
bool IsClearedExactly(Color colour) {
    const auto isWhole = [](float channel) { return channel == 0 || channel == 1; };
    return isWhole(colour.r) && isWhole(colour.g) && isWhole(colour.b) && isWhole(colour.a) &&
           (colour.a == 1 || colour == Color::Clear());
}

std::uint64_t NewStamp() {
    // Only ever compared for equality, so it may run on from one app to the next.
    static std::uint64_t lastStamp = 0;
    return ++lastStamp;
}

}  // namespace

Texture::Storage::Storage(const Texture& owner) : _owner(owner), _stamp(NewStamp()) {}

void Texture::Storage::MarkChanged() {
    _stamp = NewStamp();
}

Texture::Storage::~Storage() {
    if (_context.expired()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
}

void Texture::Storage::Bind(std::optional<int> mipmap) {
    if (!IsOnGpu()) {
        _context = Graphics::Device::Current().RequireContext();
        glGenTextures(1, &_name);
    }
    glBindTexture(GL_TEXTURE_2D, _name);
    UploadWaiting();
    ApplySampling(mipmap);
}

bool Texture::Storage::UploadPart(std::chrono::steady_clock::time_point deadline) {
    if (_job && !_job->IsFinished()) return false;
    if (!IsWaitingForFile()) return true;
    if (!IsOnGpu()) {
        _context = Graphics::Device::Current().RequireContext();
        glGenTextures(1, &_name);
    }
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_job) BeginGoingUp();
    while (UploadRows()) {
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    ApplySampling(std::nullopt);
    return !IsWaitingForFile();
}

std::size_t Texture::Storage::RoomToSetAside() const {
    if (!_job) return 0;
    const Vec2i size = glm::max(_job->Size(), 1);
    // The mipmaps add a third.
    return std::size_t(size.x) * std::size_t(size.y) * 4 * 4 / 3;
}

void Texture::Storage::ForgetWaiting() {
    _job.reset();
    _goingUp.clear();
    _parts.clear();
    _isUnset = false;
}

void Texture::Storage::BeginGoingUp() {
    const auto job = std::exchange(_job, nullptr);
    std::vector<Texels> levels = job->TakeLevels();
    if (levels.empty()) {
        Log::Error("The picture {} is missing or damaged.", job->File().string());
        _fill = Color::Clear();
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.size()) - 1);
    for (GLint level = 0; const Texels& texels : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, texels.size.x, texels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    _uploadedSize = levels[0].size;
    _isOpaque = levels[0].isOpaque;
    _goingUp = std::move(levels);
    _levelGoingUp = 0;
    _rowsUp = 0;
}

bool Texture::Storage::UploadRows() {
    if (_goingUp.empty()) return false;
    const Texels& texels = _goingUp[_levelGoingUp];
    const std::size_t rowBytes = std::size_t(texels.size.x) * 4;
    const int rows =
        std::min(texels.size.y - _rowsUp, std::max(1, int(BytesPerPart / std::max<std::size_t>(rowBytes, 1))));
    glTexSubImage2D(GL_TEXTURE_2D, GLint(_levelGoingUp), 0, _rowsUp, texels.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.bytes.data() + std::size_t(_rowsUp) * rowBytes);
    _rowsUp += rows;
    if (_rowsUp >= texels.size.y) {
        _rowsUp = 0;
        // A level that is up needs its memory no longer, and the largest goes first.
        _goingUp[_levelGoingUp].bytes = {};
        if (++_levelGoingUp == _goingUp.size()) _goingUp.clear();
    }
    return true;
}

void Texture::Storage::SendWaiting() {
    // Made, or given what waits for it, on whichever unit is active, which is then left as it was found.
    if (IsOnGpu() && !IsWaitingForFile() && !_fill && !_isUnset && _picture.bytes.empty() && _parts.empty()) return;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    Bind();
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
}

void Texture::Storage::BindAsTarget() {
    SendWaiting();
    const bool isNew = _framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
}

void Texture::Storage::UploadWaiting() {
    UploadPicture();
    for (const auto& [corner, texels] : _parts) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, texels.size.x, texels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.bytes.data());
    }
    _parts.clear();
}

void Texture::Storage::UploadPicture() {
    if (_job) BeginGoingUp();
    if (!_goingUp.empty()) {
        while (UploadRows()) {
        }
        return;
    }
    if (std::exchange(_isUnset, false)) {
        _uploadedSize = glm::max(_owner.Size(), 1);
        _isOpaque = false;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _uploadedSize.x, _uploadedSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        return;
    }
    if (const auto fill = std::exchange(_fill, std::nullopt)) {
        if (!_wantsMipmaps && IsDrawnInto(_owner) && IsClearedExactly(*fill)) return ClearTo(*fill);
        _picture.Assign(Bitmap(glm::max(_owner.Size(), 1), *fill));
    }
    if (_picture.bytes.empty()) return;

    if (_wantsMipmaps) {
        std::vector<Texels> levels;
        levels.push_back(std::exchange(_picture, {}));
        AddMipmaps(levels);
        return Upload(levels);
    }
    // A video replaces its picture in every frame, and would allocate as often if the memory were let go.
    const bool isStream = _uploadedSize == _picture.size && _framebuffer == 0;
    Upload({&_picture, 1});
    _picture.bytes.clear();
    if (!isStream) _picture.bytes.shrink_to_fit();
}

void Texture::Storage::ClearTo(Color fill) {
    _uploadedSize = glm::max(_owner.Size(), 1);
    _isOpaque = false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _uploadedSize.x, _uploadedSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Cleared as the target that it becomes anyway, and left as the draws in progress had things.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool isClipped = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (_framebuffer == 0) glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawing));
    if (isClipped) glEnable(GL_SCISSOR_TEST);
}

void Texture::Storage::Upload(std::span<const Texels> levels) {
    const bool fits = levels.size() == 1 && levels[0].size == _uploadedSize;
    // Given first, so that a picture without mipmaps is not given room for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.size()) - 1);
    for (GLint level = 0; const Texels& texels : levels) {
        const Vec2i size = texels.size;
        if (fits) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.bytes.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texels.bytes.data());
        }
    }
    _uploadedSize = levels[0].size;
    _isOpaque = levels[0].isOpaque;
}

void Texture::Storage::ApplySampling(std::optional<int> mipmap) {
    const std::tuple wanted(_owner._filter, _owner._wrap, mipmap);
    if (std::exchange(_sampling, wanted) == wanted) return;
    // Blending two mipmaps would double the cost of every pixel where there is no GPU. The largest alone needs no
    // mipmap filter at all, and a mipmap fixed for the whole draw spares each pixel the choosing.
    const bool smooth = _owner._filter == Filter::Smooth;
    const GLint shrunk = mipmap == 0 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? shrunk : GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, mipmap ? float(*mipmap) : -1000.f);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, mipmap ? float(*mipmap) : 1000.f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, _owner._wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace Engine
