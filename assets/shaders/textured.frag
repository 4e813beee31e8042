void main() { fragColor = texture(uTexture, vUv, kSharpMipmap) * vColor; }
