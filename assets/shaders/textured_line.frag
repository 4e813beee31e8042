// vShape.z is 1 in the end caps, which show the second texture.
void main() {
  float away = LineDistance();
  vec2 uv = vec2(vUv.x, 0.5 + 0.5 * (vUv.y < 0.0 ? -away : away));
  vec4 texel;
  if (vShape.z > 0.5) {
    texel = texture(uSecondTexture, uv, kSharpMipmap);
  } else {
    texel = texture(uTexture, uv, kSharpMipmap);
  }
  fragColor = texel * vColor * LineCoverage(away);
}
