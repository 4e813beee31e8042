// Line art that stays crisp when magnified: the soft edge of its alpha is narrowed to about one screen pixel. At its
// own size and below, it is drawn as it is.

// Grows with the zoom, from 0.305 to 0.76, and makes the lines a little finer.
uniform float _Treshold;

void main() {
  float sharpness = max(uTexelSize.x / abs(dFdx(vUv.x)) * 0.7, 1.0);

  // Far in, a single lookup would let the texel grid ripple the edge. A loop, because a software renderer runs both
  // sides of a branch but really does leave a loop.
  int lookups = sharpness > 1.6 ? 4 : 1;
  vec2 offset = lookups > 1 ? vec2(0.42) : vec2(0.0);
  float alpha = 0.0;
  for (int i = 0; i < lookups; ++i) {
    alpha += textureLod(uTexture, vUv + offset * uTexelSize, 0.0).a;
    offset = vec2(-offset.y, offset.x);
  }

  float edge = 0.47 + 0.1 * _Treshold;
  fragColor = vColor * clamp((alpha / float(lookups) - edge) * sharpness + edge, 0.0, 1.0);
}
