// A soft cell, lit from the upper left. The uv is the place within the cell at rest, and the tint
// the height of its dome.

uniform vec4 _Light;
uniform vec4 _Skin;
uniform vec4 _Shade;
uniform vec4 _Outline;

const vec2 Brightest = vec2(-0.25, 0.45);
const vec2 Gloss = vec2(-0.46, 0.6);
const mat2 GlossShape = mat2(3.6, -4.9, 2.4, 7.2);
const float OutlineHeight = 0.19;

void main() {
    float away = distance(uv, Brightest);
    vec3 color = mix(_Light.rgb, _Skin.rgb, clamp(away / 0.7, 0.0, 1.0));
    color = mix(color, _Shade.rgb, clamp(away - 0.7, 0.0, 1.0));

    float gloss = length(GlossShape * (uv - Gloss));
    color = mix(color, vec3(1.0), 0.7 * clamp((1.0 - gloss) / fwidth(gloss), 0.0, 1.0));

    float height = tint.r / max(tint.a, 1e-3);
    float inside = clamp((height - OutlineHeight) / max(fwidth(height), 1e-4), 0.0, 1.0);
    fragColor = vec4(mix(_Outline.rgb, color, inside), 1.0) * tint.a;
}
