// A swatch in the shape of a picture, tinted.
#include "paint-limit.glsl"

uniform sampler2D _MainTex;

void main() {
    o_color = textureLod(_MainTex, v_uv, 0.0) * v_color * Allowed();
}
