#include "engine/render/gpu/gl/GlDevice.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gpu/gl/GlRenderTarget.h"
#include "engine/render/gpu/gl/GlTexture.h"

namespace engine::gpu::gl {

namespace {
// The colour buffer to read from a framebuffer: a window's back buffer or a target's texture.
GLenum ColorBufferOf(GLuint framebuffer) { return framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK; }

// The cases follow the order of the alternatives in PropertyValue; reordering them there would
// make the mismatch warnings name the wrong kind.
const char* PropertyKind(const PropertyValue& v) {
  switch (v.index()) {
    case 0:
      return "float";
    case 1:
      return "vector";
    case 2:
      return "matrix";
    default:
      return "texture";
  }
}
}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(const DeviceOptions& options) {
  std::unique_ptr<GlContext> context = GlContext::Open(options);
  if (!context) return nullptr;
  std::unique_ptr<GlDevice> device(new GlDevice(std::move(context)));
  if (!device->Initialise()) {
    Log::Error("OpenGL device not usable: its built-in shaders or textures failed (" + device->Description() +
               ")");
    return nullptr;
  }
  // Reading the errors here keeps those from start-up from being reported under the window check
  // that follows.
  device->CheckErrors("start-up");
  Log::Info("GPU: " + device->Description());
  if (device->WindowKeepsPixels()) {
    device->SetKeepsWindow(true);
    Log::Info("The window keeps its pixels between frames: only what changes is redrawn");
  }
  return device;
}

// On a software rasteriser every redrawn pixel costs CPU, and its window is one back buffer
// that Present copies out and leaves as it was; a GPU's swap chain hands back older buffers
// and there redrawing is cheap. So only a software rasteriser is tried: over three frames, a
// pixel written before each Present must read back unchanged after it.
// WENDRIX_WINDOW_DAMAGE=0 turns it off (to compare, or if a driver misbehaves).
bool GlDevice::WindowKeepsPixels() {
  const char* setting = std::getenv("WENDRIX_WINDOW_DAMAGE");
  if (setting && std::string(setting) == "0") return false;
  std::string description = Description();
  bool software = false;
  // Description contains the GL_RENDERER string, which is where these names are looked for.
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    software = software || description.find(name) != std::string::npos;
  if (!software || !shared_->MakeCurrent()) return false;
  const GlApi& gl = shared_->gl;
  gl.BindFramebuffer(GL_FRAMEBUFFER, shared_->frameFramebuffer);
  cache_.OpenWriteMasks();
  // One pixel is enough for the test, and the scissor keeps the clears from touching the rest of
  // the window.
  cache_.ApplyScissor(IntRect{0, 0, 1, 1});
  bool kept = true;
  for (int frame = 1; frame <= 3 && kept; ++frame) {
    // The values 60, 120 and 180 differ, so a buffer handed back from an earlier frame of the test
    // does not pass for the current one.
    const std::uint8_t value = static_cast<std::uint8_t>(frame * 60);
    gl.ClearColor(value / 255.0f, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    context_->Swap();
    std::uint8_t pixel[4] = {};
    gl.ReadBuffer(ColorBufferOf(shared_->frameFramebuffer));
    gl.ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    kept = pixel[0] == value;
  }
  // The one-pixel scissor must not outlive the test, or later clears would be cut down to it.
  cache_.ApplyScissor(std::nullopt);
  CheckErrors("the window check");
  return kept;
}

// Members are initialised in the order they are declared, so context_ must stay declared before
// shared_, and shared_ before cache_. The context has to be current here, because the body already
// makes GL calls.
GlDevice::GlDevice(std::unique_ptr<GlContext> context)
    : context_(std::move(context)), shared_(context_->Shared()), cache_(shared_->gl) {
  const GlApi& gl = shared_->gl;
  // Pixel rows are passed without padding in both directions, so neither uploads nor read-backs
  // may round a row up.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.GenFramebuffers(1, &shared_->scratchFramebuffer);
  CreateStreamBuffers();
}

GlDevice::~GlDevice() {
  if (shared_->MakeCurrent()) {
    const GlApi& gl = shared_->gl;
    // Programs are dropped while the context is current and alive is still true, rather than with
    // the other members after this body has ended.
    programs_.clear();
    gl.DeleteVertexArrays(1, &vertexArray_);
    gl.DeleteBuffers(1, &vertexBuffer_);
    gl.DeleteBuffers(1, &indexBuffer_);
    gl.DeleteFramebuffers(1, &shared_->scratchFramebuffer);
  }
  // Resources still held elsewhere (the white texture in Device, a material's textures)
  // see the device gone from here on and leave the GL alone.
  shared_->alive = false;
}

void GlDevice::CreateStreamBuffers() {
  const GlApi& gl = shared_->gl;
  gl.GenVertexArrays(1, &vertexArray_);
  gl.GenBuffers(1, &vertexBuffer_);
  gl.GenBuffers(1, &indexBuffer_);
  // The vertex array is bound first because it records the index buffer binding and the attribute
  // layout set below. It does not record the GL_ARRAY_BUFFER binding itself, which is why
  // SubmitDraw binds the vertex buffer again before uploading.
  gl.BindVertexArray(vertexArray_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  GLsizei stride = sizeof(Vertex);
  // Locations 0, 1 and 2 carry position, uv and colour; the shaders' attributes must sit at the
  // same numbers.
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, position)));
  gl.EnableVertexAttribArray(1);
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, uv)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, color)));
}

int GlDevice::FrameWidth() const {
  int w, h;
  context_->DrawableSize(w, h);
  return w;
}

int GlDevice::FrameHeight() const {
  int w, h;
  context_->DrawableSize(w, h);
  return h;
}

void GlDevice::CheckErrors(const char* where) {
  if (!shared_->MakeCurrent()) return;
  // Each GetError call returns and clears one recorded error, so several may be waiting. The limit
  // of eight keeps a context that goes on reporting errors from holding the loop forever.
  for (int i = 0; i < 8; ++i) {
    GLenum error = shared_->gl.GetError();
    if (error == GL_NO_ERROR) return;
    ErrorOnce(std::string("OpenGL reported ") + GlErrorName(error) + " during " + where);
  }
}

// ---- resources

std::shared_ptr<Texture> GlDevice::NewTexture(int width, int height, const std::uint8_t* rgba,
                                              TextureOptions options) {
  auto texture = std::make_shared<GlTexture>(shared_, width, height, options, rgba);
  // A zero handle means that no GL texture was made; callers get nullptr instead of an unusable
  // object.
  if (!texture->Handle()) {
    Log::Error("Texture " + std::to_string(width) + "x" + std::to_string(height) + " not created");
    return nullptr;
  }
  return texture;
}

std::shared_ptr<RenderTarget> GlDevice::NewRenderTarget(int width, int height, RenderTargetOptions options) {
  return GlRenderTarget::Create(shared_, width, height, options);
}

bool GlDevice::CompileShader(int slot, const std::string& name, const ShaderSource& source) {
  std::string error;
  std::unique_ptr<GlProgram> program = GlProgram::Build(shared_, context_->ShaderHeader(), source, error);
  if (!program) {
    Log::Error("Shader " + name + " failed to compile: " + error);
    return false;
  }
  if (programs_.size() <= static_cast<std::size_t>(slot)) programs_.resize(slot + 1);
  programs_[slot] = {std::move(program), false};
  return true;
}

// llvmpipe keeps megabytes of generated code and state for every linked program, and a
// screen draws with a few of the built-ins: the rest are built only if a draw needs them.
bool GlDevice::DeferShader(int slot, const std::string&, const ShaderSource&) {
  if (programs_.size() <= static_cast<std::size_t>(slot)) programs_.resize(slot + 1);
  programs_[slot] = {nullptr, true};
  return true;
}

// The draw carries its shader's name and source, so a deferred one is built from those.
// One that fails is logged by CompileShader and its draws are skipped from then on.
const GlProgram* GlDevice::ProgramFor(const DrawCommand& command) {
  if (command.shaderSlot < 0 || static_cast<std::size_t>(command.shaderSlot) >= programs_.size()) return nullptr;
  if (programs_[command.shaderSlot].pending) {
    programs_[command.shaderSlot].pending = false;
    CompileShader(command.shaderSlot, command.shaderName, command.shader);
  }
  ProgramSlot& slot = programs_[command.shaderSlot];
  slot.lastDrawn = presented_;
  return slot.program.get();
}

void GlDevice::ScheduleShaderRelease(int frames) {
  releaseMark_ = presented_;
  releaseAt_ = presented_ + static_cast<std::uint64_t>(std::max(frames, 1));
}

// Each linked program holds the driver's compiled code and the variants it made of it for
// the render states it met (hundreds of kilobytes to megabytes each on llvmpipe); a game's
// programs would otherwise stay for the rest of the run. The stream buffers start small
// again too: a game's large meshes had grown them. The driver frees mostly small blocks here,
// still in use when the heap was trimmed at the change of screen; it is trimmed again so
// that the pages they leave wholly free go back to the system too.
void GlDevice::ReleaseProgramsUnusedSince(std::uint64_t frame) {
  int released = 0;
  for (ProgramSlot& slot : programs_) {
    if (!slot.program || slot.lastDrawn >= frame) continue;
    slot.program.reset();
    slot.pending = true;
    ++released;
  }
  vertexCapacity_ = indexCapacity_ = 0;
  if (released > 0) Log::Info("GPU: " + std::to_string(released) + " shader programs no longer drawn with let go");
  malloc_trim(0);
  if (std::getenv("WENDRIX_MEASURE_MEMORY")) LogMemoryCensus();
}

// WENDRIX_MEASURE_MEMORY=1: once a screen has settled, what is still alive (textures on
// every device, programs built) and how the heap stands, to tell what a screen left behind.
void GlDevice::LogMemoryCensus() const {
  std::vector<std::string> textures = Texture::LiveLabels();
  std::sort(textures.begin(), textures.end());
  std::string list;
  for (const auto& t : textures) list += "\n  " + t;
  struct mallinfo2 heap = mallinfo2();
  auto mb = [](std::size_t bytes) {
    return std::to_string(bytes / 1024 / 1024) + "." + std::to_string(bytes * 10 / 1024 / 1024 % 10);
  };
  Log::Info("Memory: heap " + mb(heap.arena) + " MB (" + mb(heap.uordblks) + " in use, " + mb(heap.fordblks) +
            " free), " + mb(heap.hblkhd) + " MB in mapped blocks; frame recorder " + mb(FrameCapacityBytes()) +
            " MB; " + std::to_string(ProgramsBuilt()) + " programs built; " + std::to_string(textures.size()) +
            " textures alive:" + list);
}

int GlDevice::ProgramsBuilt() const {
  int built = 0;
  for (const ProgramSlot& slot : programs_) built += slot.program != nullptr;
  return built;
}

// ---- frame

bool GlDevice::FramebufferOf(const RenderTarget* target, GLuint& framebuffer) {
  if (!target) {
    framebuffer = WindowFramebuffer();
    return true;
  }
  auto* gl = dynamic_cast<const GlRenderTarget*>(target);
  if (!gl) {
    ErrorOnce("A render target from another device was used with the OpenGL device; ignored");
    return false;
  }
  framebuffer = gl->Framebuffer();
  return true;
}

bool GlDevice::BindCurrentTarget() {
  GLuint framebuffer = 0;
  // On false nothing has been bound, and the caller must drop its operation, or it would land in
  // whichever framebuffer was bound before.
  if (!shared_->MakeCurrent() || !FramebufferOf(CurrentTarget().get(), framebuffer)) return false;
  shared_->gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  cache_.ApplyViewport(Viewport());
  cache_.ApplyScissor(Scissor());
  return true;
}

void GlDevice::SubmitClear(const ClearValues& values) {
  bool window = !CurrentTarget();
  // The window itself has no depth or stencil to clear; the stand-in starts from this value.
  bool depthStencil = !window || inStandIn_;
  // The value is remembered even while there is no stencil buffer, so that EnterStandIn can apply
  // a clear that came before the first masked draw.
  if (window && values.stencil) windowStencil_ = *values.stencil;
  if (!values.color && !depthStencil) return;
  if (!BindCurrentTarget()) return;
  const GlApi& gl = shared_->gl;
  // Clears obey the write masks, so a mask left closed by an earlier draw would keep this one from
  // reaching its buffers.
  cache_.OpenWriteMasks();
  GLbitfield bits = 0;
  if (values.color) {
    gl.ClearColor(values.color->r, values.color->g, values.color->b, values.color->a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (values.depth && depthStencil) bits |= GL_DEPTH_BUFFER_BIT;  // the clear depth is never changed from 1
  if (values.stencil && depthStencil) {
    gl.ClearStencil(*values.stencil);
    bits |= GL_STENCIL_BUFFER_BIT;
  }
  if (!bits) return;
  // A clear is limited by the scissor but not by the viewport, so only the scissor is passed on;
  // SubmitDraw intersects the two.
  if (window && inStandIn_) NoteWindowWrite(Scissor());
  gl.Clear(bits);
}

void GlDevice::SubmitDraw(const DrawCommand& command) {
  const GlProgram* program = ProgramFor(command);
  if (!program) return;
  if (!CurrentTarget()) {
    const RenderState& st = command.state;
    bool needs = st.stencil.mode != StencilMode::Off || st.depthTest || st.depthWrite;
    standInNeeded_ = standInNeeded_ || needs;
    if (needs && !inStandIn_) EnterStandIn();
    if (inStandIn_) NoteWindowWrite(Scissor() ? IntRect::Intersect(*Scissor(), Viewport()) : Viewport());
  }
  if (!BindCurrentTarget()) return;
  const GlApi& gl = shared_->gl;
  cache_.Apply(command.state);
  gl.UseProgram(program->Handle());
  SetUniforms(*program, command);
  gl.BindVertexArray(vertexArray_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Upload(GL_ARRAY_BUFFER, command.vertices.data(), command.vertices.size_bytes(), vertexCapacity_);
  GLenum mode = command.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
  if (command.indices.empty()) {
    gl.DrawArrays(mode, 0, static_cast<GLsizei>(command.vertices.size()));
    return;
  }
  Upload(GL_ELEMENT_ARRAY_BUFFER, command.indices.data(), command.indices.size_bytes(), indexCapacity_);
  gl.DrawElements(mode, static_cast<GLsizei>(command.indices.size()), GL_UNSIGNED_INT, nullptr);
}

// The streaming buffers grow when a draw needs more room and are otherwise rewritten in
// place: handing the driver fresh storage on every draw made llvmpipe hold on to every
// old copy, and the app's memory grew by megabytes a second.
void GlDevice::Upload(unsigned target, const void* data, std::size_t bytes, std::size_t& capacity) {
  const GlApi& gl = shared_->gl;
  if (bytes > capacity) {
    // At least doubling keeps reallocations rare: from 1000 bytes, a draw of 1200 grows the buffer
    // to 2000, while one of 5000 takes exactly 5000.
    capacity = std::max<std::size_t>(bytes, capacity * 2);
    gl.BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  // Each draw overwrites the front of the buffer. Older bytes may remain behind it, but the draw's
  // own counts keep them from being read.
  gl.BufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The material's texture wins over the shader's default; the result is null when neither has one.
std::shared_ptr<Texture> GlDevice::FindTexture(const DrawCommand& command, const std::string& name) const {
  std::shared_ptr<Texture> texture = command.material.Properties().GetTexture(name);
  return texture ? texture : command.shader.defaults.GetTexture(name);
}

void GlDevice::SetUniforms(const GlProgram& program, const DrawCommand& command) {
  const GlApi& gl = shared_->gl;
  for (const GlUniform& u : program.Uniforms()) {
    switch (u.source) {
      case GlUniform::Source::ViewProjection:
        // GL_FALSE means the matrix is not transposed, so m must hold its values column by column.
        gl.UniformMatrix4fv(u.location, 1, GL_FALSE, ViewProjection().m);
        break;
      case GlUniform::Source::Model:
        gl.UniformMatrix4fv(u.location, 1, GL_FALSE, command.model.m);
        break;
      case GlUniform::Source::TexelSize: {
        std::shared_ptr<Texture> t = FindTexture(command, u.textureName);
        // A 256x128 texture gives (1/256, 1/128, 256, 128). Without a texture both sizes are 1,
        // which avoids a division by zero.
        float w = t ? static_cast<float>(t->Width()) : 1.0f, h = t ? static_cast<float>(t->Height()) : 1.0f;
        gl.Uniform4f(u.location, 1.0f / w, 1.0f / h, w, h);
        break;
      }
      case GlUniform::Source::Property: {
        // A value set on the material hides the shader's default, even if its type is wrong. If
        // neither exists, SetProperty receives null and uses its fallback.
        const PropertyValue* value = command.material.Properties().Find(u.name);
        if (!value) value = command.shader.defaults.Find(u.name);
        SetProperty(u, value, command);
        break;
      }
    }
  }
}

// Uniforms keep their values in the program between draws, so a missing or mismatched property
// must still be written; otherwise the previous material's value would show through. A missing
// value is silent, a mismatched one is warned about.
void GlDevice::SetProperty(const GlUniform& u, const PropertyValue* value, const DrawCommand& command) {
  const GlApi& gl = shared_->gl;
  // The lambda reads *value, so each call has to be guarded by a check that value is not null.
  auto mismatch = [&](const char* wanted) {
    WarningOnce("Material property " + u.name + " holds a " + PropertyKind(*value) + " but shader " +
                command.shaderName + " wants a " + wanted + "; zero is used");
  };
  const float* f = value ? std::get_if<float>(value) : nullptr;
  const Vec4* v = value ? std::get_if<Vec4>(value) : nullptr;
  const Mat4* m = value ? std::get_if<Mat4>(value) : nullptr;
  switch (u.type) {
    case GL_SAMPLER_2D: {
      const auto* t = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
      if (value && !t) mismatch("texture");
      BindTexture(u.unit, t && *t ? t->get() : nullptr, command, u.name);
      return;
    }
    case GL_FLOAT:
      if (value && !f) mismatch("float");
      gl.Uniform1f(u.location, f ? *f : 0.0f);
      return;
    case GL_INT:
    case GL_BOOL:
      if (value && !f) mismatch("int");
      // Integers and booleans are stored as floats in materials. Rounding rather than truncating
      // turns 2.9999 into 3, and 0.4 becomes 0, which is false for a bool.
      gl.Uniform1i(u.location, f ? static_cast<GLint>(std::lround(*f)) : 0);
      return;
    case GL_FLOAT_VEC2:
    case GL_FLOAT_VEC3:
    case GL_FLOAT_VEC4: {
      if (value && !v) mismatch("vector");
      Vec4 x = v ? *v : Vec4{};
      if (u.type == GL_FLOAT_VEC2) gl.Uniform2f(u.location, x.x, x.y);
      if (u.type == GL_FLOAT_VEC3) gl.Uniform3f(u.location, x.x, x.y, x.z);
      if (u.type == GL_FLOAT_VEC4) gl.Uniform4f(u.location, x.x, x.y, x.z, x.w);
      return;
    }
    case GL_FLOAT_MAT4: {
      if (value && !m) mismatch("matrix");
      Mat4 x = m ? *m : Mat4{};
      gl.UniformMatrix4fv(u.location, 1, GL_FALSE, x.m);
      return;
    }
    default:
      WarningOnce("Uniform " + u.name + " of shader " + command.shaderName +
                  " has a type materials cannot set; it stays as the driver left it");
  }
}

void GlDevice::BindTexture(int unit, const Texture* texture, const DrawCommand& command,
                           const std::string& uniform) {
  const auto* gl = dynamic_cast<const GlTexture*>(texture);
  if (texture && !gl)
    ErrorOnce(texture->Label() + " for " + uniform + " of " + command.shaderName +
              " comes from another device; white is used");
  // Null and foreign textures both end up here. The unchecked cast requires the white texture to
  // be a GlTexture.
  if (!gl) gl = static_cast<const GlTexture*>(WhiteTexture().get());
  // The unit must be chosen first, as BindTexture acts on the active one. Only the binding is made
  // here, so the sampler uniform must already hold this unit number.
  shared_->gl.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  shared_->gl.BindTexture(GL_TEXTURE_2D, gl->Handle());
}

void GlDevice::SubmitBlit(const RenderTarget* source, RenderTarget* destination, TextureFilter filter) {
  GLuint from = 0, to = 0;
  if (!shared_->MakeCurrent() || !FramebufferOf(source, from) || !FramebufferOf(destination, to)) return;
  int sw = source ? source->Width() : FrameWidth(), sh = source ? source->Height() : FrameHeight();
  int dw = destination ? destination->Width() : FrameWidth(),
      dh = destination ? destination->Height() : FrameHeight();
  // CopyColor drops the scissor and the blit fills the destination, so the whole window counts as
  // changed.
  if (!destination && inStandIn_) NoteWindowWrite(std::nullopt);
  CopyColor(from, {0, 0, sw, sh}, to, {0, 0, dw, dh}, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
}

Image GlDevice::SubmitReadPixels(const RenderTarget* target) {
  GLuint framebuffer = 0;
  int w = target ? target->Width() : FrameWidth(), h = target ? target->Height() : FrameHeight();
  // The image gets its size before the checks, so a failed read still returns one with the
  // expected dimensions.
  Image image(w, h);
  if (!shared_->MakeCurrent() || !FramebufferOf(target, framebuffer)) return image;
  const GlApi& gl = shared_->gl;
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl.ReadBuffer(ColorBufferOf(framebuffer));
  gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

void GlDevice::SubmitPresent() {
  if (inStandIn_ && shared_->MakeCurrent()) {
    CopyStandInToWindow();
    // A frame that needed no depth or stencil ends the stand-in: the window holds its pixels now.
    if (!standInNeeded_) inStandIn_ = false;
  }
  // The stand-in is two window-sized buffers; once no frame has needed it for a while (the
  // game that masked is gone), it goes, and a later mask makes it again.
  standInIdleFrames_ = inStandIn_ ? 0 : standInIdleFrames_ + 1;
  if (standIn_ && standInIdleFrames_ > kStandInIdleFrames) standIn_.reset();
  standInNeeded_ = false;
  standInChanged_.reset();
  shared_->gl.Flush();
  context_->Swap();
  CheckErrors("a frame");
  ++presented_;
  if (releaseAt_ != 0 && presented_ >= releaseAt_) {
    releaseAt_ = 0;
    ReleaseProgramsUnusedSince(releaseMark_);
  }
}

// ---- the window's stand-in

GLuint GlDevice::WindowFramebuffer() const {
  if (inStandIn_) return static_cast<const GlRenderTarget&>(*standIn_).Framebuffer();
  return shared_->frameFramebuffer;
}

void GlDevice::EnterStandIn() {
  if (!shared_->MakeCurrent()) return;
  int w = FrameWidth(), h = FrameHeight();
  // The target is kept for reuse and made again only when the window's size has changed, since the
  // copies in both directions are one to one.
  if (!standIn_ || standIn_->Width() != w || standIn_->Height() != h) {
    standIn_.reset();
    RenderTargetOptions options;
    options.depthStencil = true;
    options.texture.filter = TextureFilter::Point;
    standIn_ = GlRenderTarget::Create(shared_, w, h, options);
    // inStandIn_ stays false on failure, so drawing goes on in the window itself, and the next
    // draw that needs depth or stencil tries again.
    if (!standIn_) {
      ErrorOnce("The window's stand-in target could not be made; masks and depth draw without effect");
      return;
    }
  }
  const GlApi& gl = shared_->gl;
  GLuint own = static_cast<const GlRenderTarget&>(*standIn_).Framebuffer();
  // The switch can come in the middle of a frame, so what the window already shows is brought
  // along.
  CopyColor(shared_->frameFramebuffer, {0, 0, w, h}, own, {0, 0, w, h}, GL_NEAREST);
  gl.BindFramebuffer(GL_FRAMEBUFFER, own);
  cache_.OpenWriteMasks();
  // Replays the last stencil clear asked of the window, so masks start from the value the caller
  // expects.
  gl.ClearStencil(windowStencil_);
  gl.Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  inStandIn_ = true;
}

void GlDevice::NoteWindowWrite(std::optional<IntRect> area) {
  IntRect whole{0, 0, FrameWidth(), FrameHeight()};
  IntRect a = area ? IntRect::Intersect(*area, whole) : whole;
  standInChanged_ = IntRect::Union(standInChanged_.value_or(IntRect{}), a);
}

// What the stand-in changed this frame, or all of it when the window does not keep its
// pixels between frames.
void GlDevice::CopyStandInToWindow() {
  int w = FrameWidth(), h = FrameHeight();
  if (standIn_->Width() != w || standIn_->Height() != h) {
    inStandIn_ = false;  // resized: the next frame is drawn whole anyway
    return;
  }
  // If the window keeps its pixels and nothing was reported, the area is empty and no copy is
  // made.
  IntRect area = KeepsWindow() ? standInChanged_.value_or(IntRect{}) : IntRect{0, 0, w, h};
  if (area.Empty()) return;
  CopyColor(static_cast<const GlRenderTarget&>(*standIn_).Framebuffer(), area, shared_->frameFramebuffer, area,
            GL_NEAREST);
  shared_->gl.BindFramebuffer(GL_FRAMEBUFFER, shared_->frameFramebuffer);
}

// Copies (and scales) colour between framebuffers; a blit copies what it is told, whatever
// the scissor says, so the scissor is dropped first.
void GlDevice::CopyColor(GLuint from, IntRect source, GLuint to, IntRect destination, GLenum filter) {
  const GlApi& gl = shared_->gl;
  // Going through cache_ keeps its record in step with the GL; BindCurrentTarget applies the
  // caller's scissor again before the next draw.
  cache_.ApplyScissor(std::nullopt);
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, from);
  gl.ReadBuffer(ColorBufferOf(from));
  gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // The blit takes opposite corners, not sizes: x 10, y 20, width 30, height 40 is passed as 10,
  // 20, 40, 60.
  gl.BlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height, destination.x,
                     destination.y, destination.x + destination.width, destination.y + destination.height,
                     GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace engine::gpu::gl
