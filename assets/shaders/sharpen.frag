// Pushes each texel away from the average of its four neighbours.
uniform float uAmount;

vec4 Texel(float x, float y) { return textureLod(uTexture, vUv + vec2(x, y) * uTexelSize, 0.0); }

void main() {
  vec4 center = Texel(0.0, 0.0);
  vec4 around = 0.25 * (Texel(1.0, 0.0) + Texel(-1.0, 0.0) + Texel(0.0, 1.0) + Texel(0.0, -1.0));
  vec4 sharpened = clamp(center + uAmount * (center - around), 0.0, 1.0);
  fragColor = vec4(min(sharpened.rgb, sharpened.a), sharpened.a);
}
