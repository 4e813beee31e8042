uniform vec4 uKey;
uniform vec4 uTarget;
uniform float uFalloff;
uniform float uBoost;
uniform float uIntensity;
uniform sampler2D uMask;
uniform float uInverted;

// Less than half a step of a byte either way, so a colour that needs no rounding comes out as it is.
float Dither() { return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) * 0.9 / 255.0; }

void main() {
  vec4 source = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
  vec3 color = source.rgb / max(source.a, 1e-4);
  float difference = distance(color, uKey.rgb) / sqrt(3.0);
  float nearness = clamp((1.0 - difference * uFalloff) * uBoost, 0.0, 1.0);
  float mask = abs(dot(texture(uMask, vUv).rgb, vec3(0.299, 0.587, 0.114)) - uInverted);
  color = mix(color, uTarget.rgb, clamp(nearness * uIntensity * mask, 0.0, 1.0));
  fragColor = vec4(color + Dither(), 1.0) * source.a;
}
