// For triangles with neither a material nor a texture: skies and covers, which are large.
void main() {
    o_color = v_color;
}
