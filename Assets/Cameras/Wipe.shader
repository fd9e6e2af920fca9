// The change of scene: the picture shows through an opening that ripples like a cell's membrane.

uniform float _Radius;
uniform float _Intensity;
uniform float _SmoothTime;
uniform vec4 _Center;
uniform vec4 _Color;

// Distances count in tenths of the way from the middle of the screen to its corners.
const float CornerDistance = 10.0;
const float RipplePerIntensity = 0.012;
const float RimWidth = 0.16;
const vec3 RimColor = vec3(0.78, 0.70, 1.0);

void main() {
    float pixel = 2.0 * CornerDistance / length(_TargetSize);
    vec2 offset = (uv - _Center.xy) * _TargetSize * pixel;
    float angle = atan(offset.y, offset.x + 1e-6);
    float phase = _SmoothTime * 90.0;
    float ripple = 0.6 * sin(5.0 * angle + phase) + 0.4 * sin(8.0 * angle - phase);
    float outside = length(offset) - _Radius - ripple * _Intensity * RipplePerIntensity;

    float rim = smoothstep(-pixel, pixel, outside);
    float cover = smoothstep(-pixel, pixel, outside - RimWidth);
    vec3 picture = texture(_MainTex, uv).rgb;
    fragColor = vec4(mix(mix(picture, RimColor, rim), _Color.rgb, cover), 1.0);
}
