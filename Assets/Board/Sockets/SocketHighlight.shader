// A bright rim that glows inwards. Across the line, v runs from the outside in.
void main() {
    float soft = fwidth(uv.y);
    float rim = 1.0 - smoothstep(0.62 - soft, 0.62 + soft, uv.y);
    fragColor = tint * max(rim, 0.7 * (1.0 - uv.y));
}
