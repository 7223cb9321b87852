// For triangles with a texture and no material, which is nearly all of them. Where there is no GPU, choosing a mipmap
// for every pixel would make each half as dear again, so the batcher chooses one for the whole draw, and the texture
// is sampled at that one alone.
uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}
