// Line art that stays crisp when magnified: the soft edge of its alpha is narrowed to about one screen pixel. At its
// own size and below, it is drawn as it is.

// Grows with the zoom, from 0.305 to 0.76, and makes the lines a little finer.
uniform float _Treshold;

void main() {
  float sharpness = max(uTexelSize.x / abs(dFdx(vUv.x)) * 0.7, 1.0);
  float edge = 0.47 + 0.1 * _Treshold;
  fragColor = vColor * clamp((texture(uTexture, vUv).a - edge) * sharpness + edge, 0.0, 1.0);
}
