// How much paint a pixel of the canvas may take, for the paint-* shaders. v_uv2 is the pixel's place on the canvas.

// The canvas's mask or, with _InRegion set to 1, its region map.
uniform sampler2D _RegionTex;
uniform float _InRegion;

float InRegionAt(vec2 origin, vec4 here) {
    return step(abs(here.r - textureLod(_RegionTex, origin, 0.0).r) * _InRegion, 0.002);
}

// Lines share a material, so each vertex carries in v_uv3 where its own line began.
float Allowed() {
    vec4 here = textureLod(_RegionTex, v_uv2, 0.0);
    return here.a * InRegionAt(v_uv3, here);
}

// A disc that fills the swatch, with an edge one pixel soft.
float Disc() {
    vec2 fromCentre = v_uv - 0.5;
    float swatchPixels = inversesqrt(dot(dFdx(v_uv), dFdx(v_uv)));
    return clamp((0.5 - length(fromCentre)) * swatchPixels, 0.0, 1.0);
}
