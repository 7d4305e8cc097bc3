#version 440
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 corner;
layout(location = 0) out vec2 uv;
layout(std140, binding = 0) uniform Block {
  mat4 matrix;
  vec4 color;
  vec4 shape;
  vec2 radius;
  float grey;
  float noise_fade;
};

void main() {
  uv = corner;
  gl_Position = matrix * position;
}
