#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/render/Bitmap.h"

namespace Engine {

struct Texels;

/// A picture on the GPU, in premultiplied alpha, with (0, 0) at its bottom left corner. It costs no OpenGL until it
/// is first drawn with.
class Texture : public DataAsset {
public:
    enum class Filter { Smooth, Point };
    enum class Wrap { Clamp, Repeat };
    Filter _filter = Filter::Smooth;
    Wrap _wrap = Wrap::Clamp;

    /// From a PNG of known size. While the app is drawing, it is decoded and given mipmaps in the background.
    Texture(std::filesystem::path file, Vec2i size);
    explicit Texture(const Bitmap& picture);
    /// Clear all over.
    explicit Texture(Vec2i size);
    ~Texture() override;
    /// With nothing defined but the parts that are set, which costs no clearing, as an atlas needs.
    static std::unique_ptr<Texture> Unset(Vec2i size);

    /// In pixels.
    Vec2i Size() const { return _size; }
    /// False while its file waits to be decoded.
    bool IsDecoded() const;
    /// Replaces the picture, and the size with it.
    void SetPixels(const Bitmap& picture);
    /// The same, taking the texels that are given and handing back the memory of the last ones, as a video does in
    /// every frame.
    void SwapPixels(Texels& picture);
    /// Replaces part of the picture, from `corner` up and to the right, counting from the bottom left.
    void SetPart(const Bitmap& picture, Vec2i corner);

    /// The OpenGL side, for the renderer.
    struct Storage;
    Storage& GetStorage() const { return *_storage; }

private:
    Vec2i _size;
    std::unique_ptr<Storage> _storage;
};

/// A texture that command buffers draw into. It starts transparent.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vec2i size) : Texture(size) {}

    void Clear(Color color);
    /// Replaces the contents with `source`, stretched to fit.
    void CopyFrom(const Texture& source);
    Bitmap ReadPixels() const;
};

}  // namespace Engine
