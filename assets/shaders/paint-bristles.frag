// A round swatch with light and dark streaks along its x axis. They are worked out, not sampled: this is the brush that
// is used most, and where there is no GPU a filtered texture would be much of its cost.
#include "paint-limit.glsl"

// Zigzags from 0 to 1, `count` times across the swatch.
float Zigzag(float count) {
    return abs(fract(v_uv.y * count) * 2.0 - 1.0);
}

void main() {
    float light = 0.5 * max(Zigzag(4.6) * Zigzag(3.3) - 0.5, 0.0);
    float shade = 0.22 * max(Zigzag(7.4) - 0.6, 0.0);
    vec3 paint = mix(v_color.rgb * (1.0 - shade), v_color.aaa, light);
    o_color = vec4(paint, v_color.a) * (Disc() * Allowed());
}
