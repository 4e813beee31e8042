// Put before every fragment shader. Colours and texels are premultiplied.
precision highp float;
precision highp sampler2D;

in vec2 vUv;
in vec4 vColor;
in vec3 vShape;

uniform sampler2D uTexture;
uniform sampler2D uSecondTexture;
uniform vec2 uTexelSize;

out vec4 fragColor;

// Picks the mipmap that is just too large rather than the one just too small, which would look soft.
const float kSharpMipmap = -0.45;

// How much a value that runs evenly over a triangle changes from one pixel to the next.
float ChangePerPixel(float value) { return length(vec2(dFdx(value), dFdy(value))); }

// In a line's mesh: how far the pixel is from the segment, in half widths. vUv.y runs across the segment and vShape.x
// along it, both from its centre; vShape.y is half its length.
float LineDistance() { return length(vec2(max(abs(vShape.x) - vShape.y, 0.0), vUv.y)); }
float LineCoverage(float away) { return clamp((1.0 - away) / ChangePerPixel(vUv.y) + 0.5, 0.0, 1.0); }
