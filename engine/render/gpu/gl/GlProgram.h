#pragma once
// A linked shader program and the list of its uniforms, each tagged with where its value
// comes from, so a draw walks one short list instead of querying the driver.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu/ShaderSource.h"
#include "engine/render/gpu/gl/GlShared.h"

namespace engine::gpu::gl {

struct GlUniform {
  enum class Source { ViewProjection, Model, TexelSize, Property };
  std::string name;         // without a trailing "[0]"
  std::string textureName;  // for TexelSize: the texture it measures
  GLint location = -1;
  GLenum type = 0;
  int unit = -1;  // texture unit of a sampler
  Source source = Source::Property;
};

class GlProgram {
 public:
  // nullptr when compiling or linking fails; `error` then holds the driver's message.
  static std::unique_ptr<GlProgram> Build(const std::shared_ptr<GlShared>& shared, const char* header,
                                          const ShaderSource& source, std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Handle() const { return handle_; }
  const std::vector<GlUniform>& Uniforms() const { return uniforms_; }

 private:
  GlProgram(std::shared_ptr<GlShared> shared, GLuint handle) : shared_(std::move(shared)), handle_(handle) {}
  void ReadUniforms();

  std::shared_ptr<GlShared> shared_;
  GLuint handle_;
  std::vector<GlUniform> uniforms_;
};

}  // namespace engine::gpu::gl
