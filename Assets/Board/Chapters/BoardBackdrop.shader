// The liquid round the board: a pool of light with bubbles in it. It is laid out on the screen,
// not in the world, so it looks the same behind a board of any size.
uniform vec4 _Centre;
uniform vec4 _Between;
uniform vec4 _Edge;
uniform vec4 _Bubble;
uniform float _Seed;

vec4 Scatter(vec2 cell) {
    vec4 mixed = fract(cell.xyxy * vec4(0.1171, 0.1319, 0.0937, 0.1093) + _Seed * 0.217);
    mixed += dot(mixed, mixed.wzxy + 27.31);
    return fract((mixed.xxyz + mixed.yzzw) * mixed.zywx);
}

// One size of bubbles, at most one to each square of a grid. Lengths are in screen heights.
float Bubbles(vec2 place, float spacing, float largest, float share) {
    place += spacing * 7.3;
    vec2 cell = floor(place / spacing);
    vec4 chance = Scatter(cell + 91.0 * spacing);
    if (chance.w > share) return 0.0;

    float radius = largest * mix(0.45, 1.0, chance.z);
    float room = spacing - 2.0 * (radius + 0.004);
    vec2 offset = place - (cell + 0.5) * spacing - (chance.xy - 0.5) * room;
    float depth = radius - length(offset);
    float pixel = 1.0 / _TargetSize.y;
    float inside = smoothstep(-pixel, pixel, depth);
    float rim = inside * (1.0 - smoothstep(0.0028 - pixel, 0.0028 + pixel, depth));
    float glint = smoothstep(0.3, 1.0, dot(offset / radius, vec2(-0.6, 0.8)));
    return inside * (0.035 + 0.03 * glint) + rim * (0.06 + 0.04 * glint);
}

void main() {
    float away = length(gl_FragCoord.xy / _TargetSize - vec2(0.5, 0.55)) / 0.75;
    vec3 color = mix(_Centre.rgb, _Between.rgb, min(away / 0.6, 1.0));
    color = mix(color, _Edge.rgb, clamp((away - 0.6) / 0.4, 0.0, 1.0));

    vec2 place = (gl_FragCoord.xy - 0.5 * _TargetSize) / _TargetSize.y;
    float bubbles = Bubbles(place, 0.43, 0.11, 0.7) + Bubbles(place, 0.23, 0.04, 0.5) +
                    Bubbles(place, 0.13, 0.013, 0.4);
    // A little noise hides the steps of so slow a gradient.
    float grain = (Scatter(gl_FragCoord.xy).x - 0.5) / 255.0;
    fragColor = vec4(mix(color, _Bubble.rgb, bubbles) + grain, 1.0);
}
