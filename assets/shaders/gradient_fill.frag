// A fill area with a gradient: uTexture is its shape, uPaint its colours, which cover a slightly smaller rectangle.
uniform sampler2D uPaint;
uniform vec2 uPaintScale;
uniform vec2 uPaintOffset;

void main() { fragColor = texture(uPaint, vUv * uPaintScale + uPaintOffset) * (texture(uTexture, vUv).a * vColor.a); }
