// A swatch in the shape of a picture, tinted.
#include "paint-limit.glsl"

uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color * Allowed();
}
