// Looks the source up through an affine map: crops and turns.
uniform vec2 uXAxis;
uniform vec2 uYAxis;
uniform vec2 uOrigin;

void main() { fragColor = textureLod(uTexture, uXAxis * vUv.x + uYAxis * vUv.y + uOrigin, 0.0); }
