/*
 * Builds a GL program for a shader from one shared vertex stage and a fragment stage joined from a
 * common head, a body and a closing brace, then keeps it in a map for later draws. Each use makes
 * the program current and sends its uniforms, leaving out a projection or vScale equal to the last
 * one that program was given. A current GL context is needed throughout, and for destruction once
 * a program exists.
 */
#include "platform/render/gl_programs.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace jumblix {
namespace {

// The locations equal the values of GlPrograms::Attribute, so the two must change together. With
// an x scale of 0.0025 and a shift of -1, pixel 400 lands at 0, the middle of clip space.
constexpr const char* vertexSource = R"(#version 300 es
  layout(location = 0) in vec2 aPosition;
  layout(location = 1) in vec2 aUv;
  layout(location = 2) in vec4 aColor;
  uniform vec4 projection;
  uniform float vScale;
  out vec4 color;
  out vec2 uv;
  void main() {
    uv = vec2(aUv.x, aUv.y * vScale);
    color = aColor;
    gl_Position = vec4(aPosition * projection.xy + projection.zw, 0.0, 1.0);
  })";

// The picture, the colour and the result are all premultiplied.
constexpr const char* fragmentHead = R"(#version 300 es
  precision highp float;
  uniform highp sampler2D picture;
  uniform mat4 parameters;
  in vec4 color;
  in vec2 uv;
  out vec4 result;
  void main() {)";

const char* fragmentBody(Shader shader) {
  switch (shader) {
    case Shader::flat: return "result = color;";
    case Shader::textured: return "result = texture(picture, uv) * color;";
    case Shader::brightness:
      return R"(
        vec4 c = texture(picture, uv) * color;
        result = vec4(clamp(c.rgb + parameters[0].x * c.a, 0.0, c.a), c.a);)";
    // Works on straight colour, so the division undoes both alphas, and 1e-6 keeps clear texels
    // from dividing by zero. Each column of parameters holds one channel's coefficients, constant
    // first. The draw's own alpha stays out of the polynomial and scales only the result.
    case Shader::polynomial:
      return R"(
        vec4 texel = texture(picture, uv);
        vec4 v = vec4(texel.rgb * color.rgb / max(texel.a * color.a, 1e-6), texel.a);
        mat4 k = transpose(parameters);
        vec4 c = clamp(k[0] + v * (k[1] + v * (k[2] + v * k[3])), 0.0, 1.0);
        result = vec4(c.rgb, 1.0) * c.a * color.a;)";
    // The clamp keeps a uv of 1 in the last cell: with 8 cells, 7.9992 floors to 7, not 8.
    case Shader::checkerboard:
      return R"(
        vec2 cell = floor(clamp(uv, 0.0, 0.9999) * parameters[2].xy);
        vec4 c = mix(parameters[0], parameters[1], mod(cell.x + cell.y, 2.0));
        result = vec4(c.rgb, 1.0) * c.a * texture(picture, uv) * color;)";
    case Shader::mask: return "result = texture(picture, uv).gggg;";
    case Shader::surface:
      // The alpha here, above, and below to the right, each turned into a share of the surface.
      // A layer lies pixel for pixel under its cover, so whole texels are read, unfiltered.
      return R"(
        ivec2 size = textureSize(picture, 0);
        ivec2 at = ivec2(uv * vec2(size));
        vec4 texel = texelFetch(picture, at, 0);
        vec3 alphas = vec3(
            texel.a,
            texelFetch(picture, clamp(at + ivec2(parameters[0].xy), ivec2(0), size - 1), 0).a,
            texelFetch(picture, clamp(at + ivec2(parameters[0].zw), ivec2(0), size - 1), 0).a);
        vec3 inside = clamp((alphas - parameters[1].x) * parameters[1].y, 0.0, 1.0);
        vec3 c = texel.rgb / max(texel.a, 1e-6);
        c = mix(c, parameters[3].rgb, parameters[1].w * (1.0 - inside.z));
        c = mix(c, parameters[2].rgb, parameters[1].z * (1.0 - inside.y));
        result = vec4(c, 1.0) * inside.x * color.a;)";
  }
  return "";
}

void attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  // A failed compile is not reported here; it makes the link fail, and link throws.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint link(Shader shader) {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertexSource);
  attach(program, GL_FRAGMENT_SHADER,
         (std::string(fragmentHead) + fragmentBody(shader) + '}').c_str());
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + log.data());
}

}  // namespace

GlPrograms::~GlPrograms() {
  for (const auto& [shader, program] : programs_) glDeleteProgram(program.name);
}

void GlPrograms::use(const Material& material, const Projection& projection, float vScale) {
  if (!programs_.contains(material.shader)) {
    // Linked before the map is touched, so a throw leaves no entry and the next use tries again.
    const GLuint name = link(material.shader);
    programs_[material.shader] = {name, glGetUniformLocation(name, "projection"),
                                  glGetUniformLocation(name, "parameters"),
                                  glGetUniformLocation(name, "vScale")};
  }
  Program& program = programs_.at(material.shader);
  glUseProgram(program.name);
  if (program.lastProjection != projection) {
    program.lastProjection = projection;
    glUniform4fv(program.projection, 1, projection.data());
  }
  // Both remembered values start at zero, as GL's uniforms do after linking, so a skipped first
  // send is still right.
  if (std::exchange(program.lastVScale, vScale) != vScale) glUniform1f(program.vScale, vScale);
  // The location is -1 in programs whose body never reads parameters, such as flat.
  if (program.parameters >= 0) {
    glUniformMatrix4fv(program.parameters, 1, GL_FALSE, material.parameters.data());
  }
}

}  // namespace jumblix
