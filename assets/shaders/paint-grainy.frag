// A round swatch that misses the pits of the paper, more of them towards its rim.
#include "paint-limit.glsl"

// Its alpha is how deep the paper is pitted. It repeats, a pixel to a pixel of the canvas.
uniform sampler2D _ClippingMask;
uniform vec4 _ClippingMask_ST;

void main() {
    vec2 onPaper = gl_FragCoord.xy / vec2(textureSize(_ClippingMask, 0)) + _ClippingMask_ST.zw;
    float depth = textureLod(_ClippingMask, fract(onPaper), 0.0).a;
    float pressure = 0.74 * smoothstep(0.5, 0.2, length(v_uv - 0.5));
    o_color = v_color * (smoothstep(0.0, 0.3, pressure - depth) * Allowed());
}
