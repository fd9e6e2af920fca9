// The curtain and the fades: the picture sinks into a colour, its edges first.

uniform float _EffectAmount;
uniform float _Clarity;
uniform float _Saturation;
uniform vec4 _Color;

void main() {
    vec3 picture = texture(_MainTex, uv).rgb;
    picture = mix(picture, vec3(dot(picture, vec3(0.299, 0.587, 0.114))), _Saturation);

    vec2 fromCentre = uv * 2.0 - 1.0;
    float edge = min(dot(fromCentre, fromCentre), 1.0);
    float shown = _EffectAmount * mix(1.0, _Clarity * _Clarity, edge);
    fragColor = vec4(mix(_Color.rgb, picture, shown), 1.0);
}
