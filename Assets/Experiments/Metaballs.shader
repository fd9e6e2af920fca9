// Shows glossy drops wherever the alpha of the metaballs' picture, their density, is high enough.

uniform sampler2D _MetaballsTexture;
uniform float _Threshold;

// Shares of the picture's height.
const float SlopeReach = 0.008;
const float OutlineWidth = 0.0055;
const vec3 ToLight = vec3(-0.46, 0.6, 0.65);

float DensityAt(vec2 offset) {
    return texture(_MetaballsTexture, uv + offset * vec2(_TargetSize.y / _TargetSize.x, 1.0)).a;
}

void main() {
    vec3 scene = texture(_MainTex, uv).rgb;
    vec4 drops = texture(_MetaballsTexture, uv);
    // The drops were blended over this same scene, which is taken out again.
    vec3 own = clamp((drops.rgb - scene * (1.0 - drops.a)) / max(drops.a, 1e-3), 0.0, 1.0);

    vec2 reach = vec2(SlopeReach, 0.0);
    vec2 slope = vec2(DensityAt(reach.xy) - DensityAt(-reach.xy),
                      DensityAt(reach.yx) - DensityAt(-reach.yx)) / (2.0 * SlopeReach);
    float depth = (drops.a - _Threshold) / max(length(slope), 1e-3);

    float height = sqrt(max(drops.a - _Threshold, 1e-3));
    float light = dot(normalize(vec3(-slope, 22.0 * height)), ToLight);
    vec3 body = mix(own * vec3(0.72, 0.48, 0.78), own, smoothstep(-0.2, 0.7, light));
    body = mix(body, vec3(1.0), 0.55 * smoothstep(0.72, 1.05, light));

    vec3 color = mix(own * vec3(0.42, 0.17, 0.45), body,
                     clamp((depth - OutlineWidth) * _TargetSize.y, 0.0, 1.0));
    fragColor = vec4(mix(scene, color, clamp(depth * _TargetSize.y, 0.0, 1.0)), 1.0);
}
