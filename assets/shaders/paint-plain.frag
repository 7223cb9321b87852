// A round swatch of flat colour.
#include "paint-limit.glsl"

void main() {
    o_color = v_color * (Disc() * Allowed());
}
