uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

void main() {
    // The bias keeps to the sharper of the two nearest mipmaps.
    o_color = texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw, -0.5) * v_color;
}
