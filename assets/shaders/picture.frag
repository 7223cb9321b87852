// For triangles with a texture and no material, which is nearly all of them. Where there is no GPU, choosing a mipmap
// for every pixel would make each half as dear again, so the batcher chooses one for the whole draw.
uniform sampler2D _MainTex;
uniform float u_mipmap;

void main() {
    o_color = textureLod(_MainTex, v_uv, u_mipmap) * v_color;
}
