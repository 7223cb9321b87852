#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A typeface. Its file is opened when it is first used; one that cannot be is logged, and shows nothing.
class Font final : public DataAsset {
public:
    explicit Font(std::filesystem::path file);
    ~Font() override;

    /// Breaks UTF-8 text at its newlines, and into lines no wider than `width` font sizes unless that is 0.
    /// The breaks are the same on every screen.
    std::vector<std::string> Wrap(std::string_view text, float width);

    struct Lettering {
        /// White, on clear.
        Bitmap picture;
        /// In pixels from the top of the picture.
        int baseline = 0;
    };
    /// One line, at a font size in pixels.
    Lettering Rasterise(const std::string& line, int pixelSize);

private:
    class Face;

    float WidthOf(std::string_view line);
    /// How many bytes from the start of a paragraph go on its first line.
    std::size_t FirstLineLength(std::string_view paragraph, float width);

    // A face forgets its glyphs when its size changes, so measuring has one to itself.
    std::unique_ptr<Face> _measuring;
    std::unique_ptr<Face> _drawing;
};

}  // namespace Engine
