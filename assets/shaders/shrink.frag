// Four samples spread over the pixel, for a picture that is shown smaller than it is.
void main() {
  vec2 spread = 0.25 * vec2(dFdx(vUv.x), dFdy(vUv.y));
  vec2 across = vec2(spread.x, -spread.y);
  fragColor = 0.25 * (textureLod(uTexture, vUv + spread, 0.0) + textureLod(uTexture, vUv - spread, 0.0) +
                      textureLod(uTexture, vUv + across, 0.0) + textureLod(uTexture, vUv - across, 0.0));
}
