/*
 * Compiles a vertex and a fragment stage, links them into a program and then asks the driver once
 * for the active uniforms, so that draws can work from the stored list. Build runs these steps in
 * order. On failure it deletes the GL objects made so far, leaves the reason in the error string
 * and returns nullptr. Once linking succeeds, the returned object owns the program and its
 * destructor deletes it.
 */
#include "engine/render/gpu/gl/GlProgram.h"

namespace engine::gpu::gl {

namespace {

// The reported length counts the closing NUL, and 0 means no log. The buffer keeps at least one
// byte, and the resize cuts at the first NUL: a length of 6 for "error" ends as 5 characters.
std::string ShaderLog(const GlApi& gl, GLuint shader) {
  GLint length = 0;
  gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  gl.GetShaderInfoLog(shader, length, nullptr, log.data());
  log.resize(std::char_traits<char>::length(log.c_str()));
  return log;
}

std::string ProgramLog(const GlApi& gl, GLuint program) {
  GLint length = 0;
  gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  gl.GetProgramInfoLog(program, length, nullptr, log.data());
  log.resize(std::char_traits<char>::length(log.c_str()));
  return log;
}

// Returns a shader the caller must delete, or 0 with the stage and its log in error; on success
// error is left untouched.
GLuint Compile(const GlApi& gl, GLenum stage, const char* header, const std::string& body,
               std::string& error) {
  GLuint shader = gl.CreateShader(stage);
  // "#line 1" makes the driver's line numbers count from the first line we wrote.
  const char* parts[3] = {header, "#line 1\n", body.c_str()};
  // The null length array makes GL read each part up to its NUL. The header must end in a newline,
  // because a #line directive has to start its own line.
  gl.ShaderSource(shader, 3, parts, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + ShaderLog(gl, shader);
    gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

bool EndsWith(const std::string& s, const char* suffix) {
  std::size_t n = std::char_traits<char>::length(suffix);
  // The size test comes first, since s.size() - n would wrap around for a string shorter than the
  // suffix.
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::shared_ptr<GlShared>& shared, const char* header,
                                            const ShaderSource& source, std::string& error) {
  if (!shared->MakeCurrent()) {
    error = "the device is gone";
    return nullptr;
  }
  const GlApi& gl = shared->gl;
  GLuint vertex = Compile(gl, GL_VERTEX_SHADER, header, source.vertex, error);
  if (!vertex) return nullptr;
  GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, header, source.fragment, error);
  if (!fragment) {
    gl.DeleteShader(vertex);
    return nullptr;
  }
  GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vertex);
  gl.AttachShader(program, fragment);
  // For sources that leave out layout qualifiers; explicit ones win anyway.
  gl.BindAttribLocation(program, 0, "a_Position");
  gl.BindAttribLocation(program, 1, "a_UV");
  gl.BindAttribLocation(program, 2, "a_Color");
  // Attribute bindings take effect only at link time, so they have to be set before this call.
  gl.LinkProgram(program);
  // An attached shader is only marked for deletion here and goes away with the program, so this
  // covers both outcomes of the link.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint ok = 0;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + ProgramLog(gl, program);
    gl.DeleteProgram(program);
    return nullptr;
  }
  std::unique_ptr<GlProgram> result(new GlProgram(shared, program));
  result->ReadUniforms();
  return result;
}

void GlProgram::ReadUniforms() {
  const GlApi& gl = shared_->gl;
  GLint count = 0;
  gl.GetProgramiv(handle_, GL_ACTIVE_UNIFORMS, &count);
  // Uniform1i below writes to the program in use, so this one must be current first. It stays in
  // use afterwards.
  gl.UseProgram(handle_);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    gl.GetActiveUniform(handle_, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
    GlUniform u;
    u.name.assign(name, static_cast<std::size_t>(length));
    if (EndsWith(u.name, "[0]")) u.name.resize(u.name.size() - 3);  // arrays: the first element only
    // GL accepts an array's bare name for its first element, so "_Colors[0]" cut to "_Colors"
    // still finds its location.
    u.location = gl.GetUniformLocation(handle_, u.name.c_str());
    if (u.location < 0) continue;  // a member of a uniform block; we do not use those
    u.type = type;
    if (u.name == "_MatrixVP") {
      u.source = GlUniform::Source::ViewProjection;
    } else if (u.name == "_MatrixM") {
      u.source = GlUniform::Source::Model;
    } else if (EndsWith(u.name, "_TexelSize")) {
      u.source = GlUniform::Source::TexelSize;
      // 10 is the length of "_TexelSize": "_MainTex_TexelSize" has 18 characters and leaves
      // "_MainTex".
      u.textureName = u.name.substr(0, u.name.size() - 10);
    }
    if (type == GL_SAMPLER_2D) {
      u.unit = nextUnit++;
      gl.Uniform1i(u.location, u.unit);  // units never change, so set them once here
    }
    uniforms_.push_back(std::move(u));
  }
}

GlProgram::~GlProgram() {
  if (shared_->MakeCurrent()) shared_->gl.DeleteProgram(handle_);
}

}  // namespace engine::gpu::gl
