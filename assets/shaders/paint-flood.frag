// Flat colour on the whole region at the origin.
#include "paint-limit.glsl"

uniform float _OriginX;
uniform float _OriginY;

void main() {
    vec4 here = textureLod(_RegionTex, v_uv2, 0.0);
    o_color = v_color * (here.a * InRegionAt(vec2(_OriginX, _OriginY), here));
}
