// A round swatch that uncovers a pattern which repeats across the canvas.
#include "paint-limit.glsl"

uniform sampler2D _TileTex;
uniform vec4 _TileTex_ST;

void main() {
    o_color = textureLod(_TileTex, fract(v_uv2 * _TileTex_ST.xy + _TileTex_ST.zw), 0.0) * v_color * (Disc() * Allowed());
}
