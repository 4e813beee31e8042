// The texture, tinted, over a second one that keeps its own colours; the tint's alpha fades both.
void main() {
  vec4 top = texture(uTexture, vUv, kSharpMipmap);
  fragColor = top * vColor + texture(uSecondTexture, vUv, kSharpMipmap) * (1.0 - top.a) * vColor.a;
}
