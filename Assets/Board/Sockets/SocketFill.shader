// A shallow hollow: the light from the upper left falls on its far side. The uvs are positions.
uniform vec4 _Centre;
uniform vec4 _Edge;

void main() {
    float away = min(length(uv - vec2(0.06, -0.2)) / 1.25, 1.0);
    fragColor = vec4(mix(_Centre.rgb, _Edge.rgb, away), 1.0) * tint.a;
}
