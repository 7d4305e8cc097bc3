#version 440
layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 result;
layout(std140, binding = 0) uniform Block {
  mat4 matrix;
  vec4 color;
  vec4 shape;
  vec2 radius;
  float grey;
  float noise_fade;
};
layout(binding = 1) uniform sampler2D picture;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 share = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), share.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), share.x), share.y);
}

void main() {
  // A texture is up to twice the size shown; the bias keeps it from blurring into the next smaller level.
  vec4 pixel = texture(picture, uv, -0.5);
  pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.25, 0.5, 0.1))), grey);
  if (noise_fade < 1.0) {
    float left = noise_fade * 1.1 - (0.7 * Noise(uv * 7.0) + 0.3 * Noise(uv * 23.0));
    vec3 ember = vec3(1.0, 0.62, 0.2) * pixel.a;
    pixel.rgb = mix(ember, pixel.rgb, smoothstep(0.02, 0.1, left));
    pixel *= smoothstep(0.0, 0.02, left);
  }
  if (radius.x > 0.0) {
    float outside = length(max(abs(uv - shape.xy) - shape.zw + radius, 0.0) / radius);
    pixel *= clamp((1.0 - outside) / max(fwidth(outside), 0.0001), 0.0, 1.0);
  }
  result = pixel * color;
}
