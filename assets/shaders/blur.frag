// One direction of a Gaussian blur.
uniform vec2 uDirection;
uniform float uSigma;

void main() {
  vec4 sum = vec4(0.0);
  float total = 0.0;
  float reach = ceil(3.0 * uSigma);
  for (float offset = -reach; offset <= reach; ++offset) {
    float weight = exp(-0.5 * offset * offset / (uSigma * uSigma));
    sum += weight * textureLod(uTexture, vUv + offset * uDirection * uTexelSize, 0.0);
    total += weight;
  }
  fragColor = sum / total;
}
