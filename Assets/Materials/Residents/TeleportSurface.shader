// Rings that run into the middle of a socket. The uvs are positions.
uniform float _TimeScale;
uniform float _DensityCoeff;

void main() {
    float radius = length(uv);
    float ring = 0.5 + 0.5 * sin(radius * _DensityCoeff + atan(uv.y, uv.x) * 2.0 + _Time * _TimeScale);
    float glow = 1.0 - smoothstep(0.0, 0.45, radius);
    fragColor = mix(tint * (0.35 + 0.65 * ring), vec4(tint.a), glow);
}
