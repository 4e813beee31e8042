uniform vec4 uColor;
uniform sampler2D uMask;
uniform float uInverted;

void main() { fragColor = uColor * abs(texture(uMask, vUv).a - uInverted); }
