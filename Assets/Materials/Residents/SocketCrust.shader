// A slab that seals a socket: cut into facets, lit from the upper left. The uvs are positions.
uniform vec4 _Light;
uniform vec4 _Dark;

float side(vec2 normal, float offset) {
    return smoothstep(-0.012, 0.012, dot(uv, normal) - offset);
}

void main() {
    float shade = 0.5 + 0.16 * (uv.x - uv.y);
    shade -= 0.20 * side(vec2(-0.60, 0.80), 0.62);
    shade -= 0.10 * side(vec2(0.34, 0.94), 0.66);
    shade += 0.10 * side(vec2(0.98, 0.20), 0.72);
    shade += 0.16 * side(vec2(0.42, -0.91), 0.55);
    shade += 0.12 * side(vec2(-0.80, -0.60), 0.66);
    fragColor = vec4(mix(_Light.rgb, _Dark.rgb, clamp(shade, 0.0, 1.0)), 1.0) * tint.a;
}
