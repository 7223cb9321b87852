/*
 * Records what a texture is to show, and leaves the uploading to its storage when the texture is
 * bound. A new picture first drops whatever was waiting, then takes its place and renews the stamp
 * by which a change is noticed. Render textures go through the current device instead, except
 * where a plain fill is still waiting and no GPU work is needed.
 */
#include "engine/render/Texture.h"

#include "engine/platform/Application.h"
#include "engine/render/Device.h"
#include "engine/render/TextureStorage.h"

namespace Engine {

Texture::Texture(Vec2i size) : _size(glm::max(size, 0)), _storage(std::make_unique<Storage>(*this)) {
    _storage->_fill = Color::Clear();
}

Texture::Texture(std::filesystem::path file, Vec2i size) : Texture(size) {
    // The file goes up ahead of any fill, so a fill left here would paint over it at the next
    // bind.
    _storage->_fill.reset();
    _storage->_job = std::make_shared<DecodeJob>(std::move(file), size);
    if (App().IsDrawing()) Graphics::Device::Current().PrepareInBackground(*this);
}

Texture::Texture(const Bitmap& picture) : Texture(picture.Size()) {
    SetPixels(picture);
    // Has to follow `SetPixels`, which turns mipmaps off.
    _storage->_wantsMipmaps = true;
}

// Defaulted here because `Storage` is a complete type only where its header is included.
Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::Unset(Vec2i size) {
    auto texture = std::make_unique<Texture>(size);
    texture->_storage->_fill.reset();
    texture->_storage->_isUnset = true;
    return texture;
}

bool Texture::IsDecoded() const {
    return !_storage->_job || _storage->_job->IsFinished();
}

void Texture::SetPixels(const Bitmap& picture) {
    _size = picture.Size();
    _storage->ForgetWaiting();
    _storage->_picture.Assign(picture);
    // An empty picture would upload nothing and leave the old one showing, so it becomes a clear
    // fill. Otherwise an older fill must go, as it would replace the picture.
    _storage->_fill = _storage->_picture.bytes.empty() ? std::optional(Color::Clear()) : std::nullopt;
    _storage->_wantsMipmaps = false;
    _storage->MarkChanged();
}

// What comes back in `picture` is memory to refill: its bytes may be empty although its size is
// not.
void Texture::SwapPixels(Texels& picture) {
    _size = picture.size;
    _storage->ForgetWaiting();
    std::swap(_storage->_picture, picture);
    _storage->_fill = _storage->_picture.bytes.empty() ? std::optional(Color::Clear()) : std::nullopt;
    _storage->_wantsMipmaps = false;
    _storage->MarkChanged();
}

// Parts go up in the order they were set, so a later one covers an earlier one. Each must lie
// within the texture.
void Texture::SetPart(const Bitmap& picture, Vec2i corner) {
    Texels& part = _storage->_parts.emplace_back(corner, Texels()).second;
    part.Assign(picture);
    _storage->MarkChanged();
}

void RenderTexture::Clear(Color color) {
    Storage& storage = GetStorage();
    if (!storage.IsOnGpu()) {
        storage._picture = {};
        storage._fill = color;
        storage.MarkChanged();
        return;
    }
    auto& device = Graphics::Device::Current();
    device.SetTarget(this, {});
    device.Clear(color);
}

void RenderTexture::CopyFrom(const Texture& source) {
    // OpenGL leaves drawing into a texture that is being sampled undefined.
    if (&source == this) return;
    // One triangle that is large enough to cover the target.
    const std::array<Vertex, 3> triangle{{{{0, 0}, {0, 0}}, {{2, 0}, {2, 0}}, {{0, 2}, {0, 2}}}};
    const Material copying("sprite", Material::Blend::Replace);
    auto& device = Graphics::Device::Current();
    device.SetTarget(this, {{0, 0}, {1, 1}});
    device.SetVertices(triangle);
    device.Draw({.material = &copying, .texture = &source}, 0, triangle.size());
}

Bitmap RenderTexture::ReadPixels() const {
    Texels texels;
    texels.ReadFrom(*this);
    return texels.ToBitmap();
}

void Texels::ReadFrom(const RenderTexture& texture) {
    // Uploading takes the fill away, so one that is still here is the whole content.
    if (const auto& fill = texture.GetStorage()._fill) return Assign(Bitmap(texture.Size(), *fill));
    auto& device = Graphics::Device::Current();
    device.SetTarget(&texture, {});
    device.ReadTarget(*this);
}

}  // namespace Engine
