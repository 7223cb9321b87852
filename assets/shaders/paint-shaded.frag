// A swatch in the shape of a grey picture: middle grey is the paint's colour, and the rest its tints and shades.
#include "paint-limit.glsl"

uniform sampler2D _MainTex;

void main() {
    vec4 picture = textureLod(_MainTex, v_uv, 0.0);
    float light = 2.0 * picture.r - picture.a;
    vec3 paint = v_color.rgb * (picture.a - abs(light)) + max(light, 0.0) * v_color.a;
    o_color = vec4(paint, picture.a * v_color.a) * Allowed();
}
