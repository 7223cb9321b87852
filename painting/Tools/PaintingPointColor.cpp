/*
 * Keeps the RGB and HSV forms of a colour in step: a changed channel in one form recomputes the
 * other form from it.
 */
#include "painting/Tools/PaintingPointColor.h"

#include <algorithm>
#include <cmath>

namespace Kelvara::Games::Painting::Tools {

void PaintingPointColor::SetColor(Color color) {
    _r = color.r;
    _g = color.g;
    _b = color.b;
    _alpha = color.a;
    UpdateHSVBaseOnRGB();
}

void PaintingPointColor::UpdateHSVBaseOnRGB() {
    _v = std::max({_r, _g, _b});
    const float chroma = _v - std::min({_r, _g, _b});
    // A grey has no hue and no saturation, so both become 0 here, before the divisions by chroma
    // and _v.
    if (chroma == 0 || _v == 0) {
        _h = _s = 0;
        return;
    }
    _s = chroma / _v;
    const float sixths = _v == _r ? (_g - _b) / chroma : _v == _g ? 2 + (_b - _r) / chroma : 4 + (_r - _g) / chroma;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, which fract wraps
    // to about 0.917.
    _h = glm::fract(sixths / 6);
}

void PaintingPointColor::UpdateRGBBaseOnHSV() {
    const auto channel = [this](float sixthsAhead) {
        // For hue 0, k is 5, 3 and 1 in turn, so red keeps _v while green and blue drop to _v * (1
        // - _s).
        const float k = glm::mod(sixthsAhead + _h * 6, 6.f);
        return _v * (1 - _s * std::clamp(std::min(k, 4 - k), 0.f, 1.f));
    };
    _r = channel(5);
    _g = channel(3);
    _b = channel(1);
}

void PaintingPointColor::SetRgbChannel(float& channel, float value) {
    if (std::exchange(channel, value) != value) UpdateHSVBaseOnRGB();
}

void PaintingPointColor::SetHsvChannel(float& channel, float value) {
    if (std::exchange(channel, value) != value) UpdateRGBBaseOnHSV();
}

}  // namespace Kelvara::Games::Painting::Tools
