// Follows the fragment shader of a masked material, whose own main() has been renamed.

// From 0 to 1 across the mask.
in vec2 v_maskPoint;
uniform sampler2D u_mask;
// Where the middle of a nine-slice begins and ends, and how fast the texture runs before, in and after it.
uniform vec2 u_maskMiddle[2];
uniform vec2 u_maskRates[3];
// Where the mask's corner lies in its texture.
uniform vec2 u_maskOrigin;
// The mask's size in screen pixels, and 1 to show what lies outside it.
uniform vec3 u_maskShape;

void main() {
    ShadeMaterial();
    vec2 uv = u_maskOrigin + min(v_maskPoint, u_maskMiddle[0]) * u_maskRates[0] +
              (clamp(v_maskPoint, u_maskMiddle[0], u_maskMiddle[1]) - u_maskMiddle[0]) * u_maskRates[1] +
              max(v_maskPoint - u_maskMiddle[1], 0.0) * u_maskRates[2];
    vec2 within = clamp(min(v_maskPoint, 1.0 - v_maskPoint) * u_maskShape.xy + 0.5, 0.0, 1.0);
    o_color *= abs(u_maskShape.z - texture(u_mask, uv, -0.5).a * within.x * within.y);
}
