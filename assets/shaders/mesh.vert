// Every mesh comes in the target's pixels, with straight colours.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aShape;

uniform vec2 uPixelToClip;

out vec2 vUv;
out vec4 vColor;
out vec3 vShape;

void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vShape = aShape;
  gl_Position = vec4(aPosition * uPixelToClip - 1.0, 0.0, 1.0);
}
