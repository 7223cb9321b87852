#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace Engine {

/// A typeface, loaded by the address "fonts/Regular" or "fonts/Bold".
class Font;

/// UTF-8 text, wrapped to the width of its object's rectangle (if it has one) and kept sharp at any screen size.
class Text final : public Renderer {
public:
    Text();
    ~Text() override;

    std::string _text;
    /// Null is "fonts/Regular".
    std::shared_ptr<Font> _font;
    /// In canvas units.
    float _fontSize = 40;
    /// An `Anchor`: where the lines sit in the rectangle.
    Vec2 _alignment = Anchor::Centre;

    /// How tall the wrapped lines are, in canvas units.
    float PreferredHeight();
    void Draw(DrawList& list, const Matrix& world) override;

private:
    struct Cache;
    std::unique_ptr<Cache> _cache;
};

std::shared_ptr<Font> LoadFont(const std::string& address);

}  // namespace Engine
