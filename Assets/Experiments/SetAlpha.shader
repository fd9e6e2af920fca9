// Keeps a picture's colours and replaces its alpha.

uniform float _Alpha;

void main() {
    fragColor = vec4(texture(_MainTex, uv).rgb, _Alpha);
}
