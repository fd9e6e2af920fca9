// A thin coat of the tint. A vivid one is laid on thicker, or red would turn a teal socket grey.
void main() {
    float spread = max(tint.r, max(tint.g, tint.b)) - min(tint.r, min(tint.g, tint.b));
    fragColor = tint * (1.0 + 0.6 * spread / max(tint.a, 0.001));
}
