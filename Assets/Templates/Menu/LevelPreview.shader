// A level's picture in the menu, which pales and darkens while the level is locked.

uniform float _EffectAmount;
uniform float _Saturation;

void main() {
    vec4 picture = texture(_MainTex, uv);
    vec3 grey = vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114)));
    vec3 locked = mix(grey, picture.rgb, _Saturation) * 0.7;
    fragColor = vec4(mix(picture.rgb, locked, _EffectAmount), picture.a) * tint;
}
