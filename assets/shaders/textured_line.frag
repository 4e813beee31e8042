// vShape.z is 1 in the end caps, which show the second texture.
void main() {
  float away = LineDistance();
  vec2 uv = vec2(vUv.x, 0.5 + 0.5 * (vUv.y < 0.0 ? -away : away));
  vec4 texel = mix(texture(uTexture, uv, kSharpMipmap), texture(uSecondTexture, uv, kSharpMipmap), vShape.z);
  fragColor = texel * vColor * LineCoverage(away);
}
