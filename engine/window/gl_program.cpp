/*
 * Turns a vertex and a fragment source into a linked program, or into 0 with the driver's log
 * written out. Both stages are compiled before either result is checked, so one run reports the
 * errors of both. Shader objects do not outlive the call.
 */
#include "engine/window/gl_program.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // A driver may report a log length of 0; one byte is kept so that the buffer is never empty.
  std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  gl::GetShaderInfoLog(shader, length, nullptr, text.data());
  return text;
}

GLuint Compile(GLenum stage, const char* source) {
  GLuint shader = gl::CreateShader(stage);
  gl::ShaderSource(shader, 1, &source, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("window", "shader does not compile: {}", ShaderLog(shader));
    gl::DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource,
                    std::initializer_list<std::pair<GLuint, const char*>> attributes) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) gl::DeleteShader(vs);
    if (fs) gl::DeleteShader(fs);
    return 0;
  }
  GLuint program = gl::CreateProgram();
  gl::AttachShader(program, vs);
  gl::AttachShader(program, fs);
  for (const auto& [location, name] : attributes) gl::BindAttribLocation(program, location, name);
  gl::LinkProgram(program);
  // Shaders attached to a program are only marked for deletion, so they go away together with the
  // program.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl::GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    gl::GetProgramInfoLog(program, length, nullptr, text.data());
    Log::Error("window", "shader program does not link: {}", text);
    gl::DeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine
