// The vertex shader of every material.
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_uv2;
layout(location = 3) in vec2 a_uv3;
layout(location = 4) in vec4 a_color;
out vec2 v_uv, v_uv2, v_uv3;
out vec4 v_color;

// The centre of the view, and the inverse of half its size.
uniform vec4 u_view;

#ifdef MASKED
uniform mat3 u_worldToMask;
out vec2 v_maskPoint;
#endif

void main() {
    gl_Position = vec4((a_position - u_view.xy) * u_view.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_uv2 = a_uv2;
    v_uv3 = a_uv3;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
#ifdef MASKED
    v_maskPoint = (u_worldToMask * vec3(a_position, 1.0)).xy;
#endif
}
