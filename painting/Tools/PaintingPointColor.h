#pragma once

#include "painting/Painting.h"

namespace Kelvara::Games::Painting::Tools {

/// A colour held as RGB and as HSV at once, so that a filter can change one channel of either. Giving a channel the
/// value it has changes nothing. Hue runs from 0 to 1, and nothing is clamped.
class PaintingPointColor final {
public:
    PaintingPointColor() = default;
    explicit PaintingPointColor(Color color) { SetColor(color); }
    static PaintingPointColor White() {
        PaintingPointColor white;
        white.SetSelfWhite();
        return white;
    }

    float Alpha() const { return _alpha; }
    float R() const { return _r; }
    float G() const { return _g; }
    float B() const { return _b; }
    float H() const { return _h; }
    float S() const { return _s; }
    float V() const { return _v; }
    Color GetColor() const { return {_r, _g, _b, _alpha}; }

    void SetAlpha(float value) { _alpha = value; }
    void SetR(float value) { SetRgbChannel(_r, value); }
    void SetG(float value) { SetRgbChannel(_g, value); }
    void SetB(float value) { SetRgbChannel(_b, value); }
    void SetH(float value) { SetHsvChannel(_h, value); }
    void SetS(float value) { SetHsvChannel(_s, value); }
    void SetV(float value) { SetHsvChannel(_v, value); }
    void SetColor(Color color);
    void SetSelfWhite() {
        _alpha = _r = _g = _b = _v = 1;
        _h = _s = 0;
    }
    void CopyFrom(const PaintingPointColor& other) { *this = other; }

    void UpdateHSVBaseOnRGB();
    void ForceUpdateHSVBaseOnRGB() { UpdateHSVBaseOnRGB(); }
    void UpdateRGBBaseOnHSV();
    /// Every setter keeps both forms in step, so there is never anything left to do.
    void Update() const {}

private:
    void SetRgbChannel(float& channel, float value);
    void SetHsvChannel(float& channel, float value);

    float _alpha = 1, _r = 1, _g = 1, _b = 1;
    float _h = 0.5f, _s = 0.97f, _v = 0.97f;
};

}  // namespace Kelvara::Games::Painting::Tools
