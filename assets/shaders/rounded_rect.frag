// One quarter of a rounded rectangle. vUv runs outwards from the centre of the corner's arc.
void main() {
  float radius = vShape.x, blur = vShape.y, ringWidth = vShape.z;
  float outside = length(max(vUv, 0.0)) + min(max(vUv.x, vUv.y), 0.0) - radius;
  float perUnit = 1.0 / max(ChangePerPixel(vUv.x), 2.0 * blur);
  float coverage = clamp(0.5 - outside * perUnit, 0.0, 1.0);
  if (ringWidth > 0.0) coverage -= clamp(0.5 - (outside + ringWidth) * perUnit, 0.0, 1.0);
  if (blur > 0.0) coverage = coverage * coverage * coverage * (coverage * (6.0 * coverage - 15.0) + 10.0);
  fragColor = vColor * coverage;
}
