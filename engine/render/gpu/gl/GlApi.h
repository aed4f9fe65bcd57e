#pragma once
// The OpenGL entry points this layer uses, fetched at run time with SDL_GL_GetProcAddress.
//
// Why a loader rather than linking libOpenGL and calling prototypes: the same code then
// runs on a desktop core context, on OpenGL ES (where the functions live in another
// library) and under SDL's offscreen/EGL driver, because SDL asks whichever driver made
// the context. It also keeps the list of calls we rely on in one place, all of which
// OpenGL ES 3.0 has too. Internal to the GL device: nothing outside gpu/gl includes this.
#include <GL/glcorearb.h>

#include <string>

namespace engine::gpu::gl {

#define WENDRIX_GL_FUNCTIONS(X)                                                                      \
  X(ActiveTexture, ACTIVETEXTURE) X(AttachShader, ATTACHSHADER) X(BindAttribLocation, BINDATTRIBLOCATION) X(BindBuffer, BINDBUFFER)            \
  X(BindFramebuffer, BINDFRAMEBUFFER) X(BindRenderbuffer, BINDRENDERBUFFER)                          \
  X(BindTexture, BINDTEXTURE) X(BindVertexArray, BINDVERTEXARRAY) X(BlendEquation, BLENDEQUATION)    \
  X(BlendFuncSeparate, BLENDFUNCSEPARATE) X(BlitFramebuffer, BLITFRAMEBUFFER)                        \
  X(BufferData, BUFFERDATA) X(BufferSubData, BUFFERSUBDATA) X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS) X(Clear, CLEAR)        \
  X(ClearColor, CLEARCOLOR) X(ClearStencil, CLEARSTENCIL) X(ColorMask, COLORMASK)                    \
  X(CompileShader, COMPILESHADER) X(CreateProgram, CREATEPROGRAM) X(CreateShader, CREATESHADER)      \
  X(CullFace, CULLFACE) X(DeleteBuffers, DELETEBUFFERS) X(DeleteFramebuffers, DELETEFRAMEBUFFERS)    \
  X(DeleteProgram, DELETEPROGRAM) X(DeleteRenderbuffers, DELETERENDERBUFFERS)                        \
  X(DeleteShader, DELETESHADER) X(DeleteTextures, DELETETEXTURES)                                    \
  X(DeleteVertexArrays, DELETEVERTEXARRAYS) X(DepthFunc, DEPTHFUNC) X(DepthMask, DEPTHMASK)          \
  X(Disable, DISABLE) X(DrawArrays, DRAWARRAYS) X(DrawElements, DRAWELEMENTS) X(Enable, ENABLE)      \
  X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY) X(Finish, FINISH) X(Flush, FLUSH)                              \
  X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER) X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D)  \
  X(GenBuffers, GENBUFFERS) X(GenFramebuffers, GENFRAMEBUFFERS) X(GenRenderbuffers, GENRENDERBUFFERS) \
  X(GenTextures, GENTEXTURES) X(GenVertexArrays, GENVERTEXARRAYS) X(GetActiveUniform, GETACTIVEUNIFORM) \
  X(GetError, GETERROR) X(GetIntegerv, GETINTEGERV) X(GetProgramInfoLog, GETPROGRAMINFOLOG)          \
  X(GetProgramiv, GETPROGRAMIV) X(GetShaderInfoLog, GETSHADERINFOLOG) X(GetShaderiv, GETSHADERIV)    \
  X(GetString, GETSTRING) X(GetUniformLocation, GETUNIFORMLOCATION) X(LinkProgram, LINKPROGRAM)      \
  X(PixelStorei, PIXELSTOREI) X(ReadBuffer, READBUFFER) X(ReadPixels, READPIXELS)                    \
  X(RenderbufferStorage, RENDERBUFFERSTORAGE) X(Scissor, SCISSOR) X(ShaderSource, SHADERSOURCE)      \
  X(StencilFunc, STENCILFUNC) X(StencilMask, STENCILMASK) X(StencilOp, STENCILOP)                    \
  X(TexImage2D, TEXIMAGE2D) X(TexParameteri, TEXPARAMETERI) X(TexSubImage2D, TEXSUBIMAGE2D)          \
  X(Uniform1f, UNIFORM1F) X(Uniform1i, UNIFORM1I) X(Uniform2f, UNIFORM2F) X(Uniform3f, UNIFORM3F)    \
  X(Uniform4f, UNIFORM4F) X(UniformMatrix4fv, UNIFORMMATRIX4FV) X(UseProgram, USEPROGRAM)            \
  X(VertexAttribPointer, VERTEXATTRIBPOINTER) X(Viewport, VIEWPORT)

struct GlApi {
#define WENDRIX_GL_MEMBER(name, upper) PFNGL##upper##PROC name = nullptr;
  WENDRIX_GL_FUNCTIONS(WENDRIX_GL_MEMBER)
#undef WENDRIX_GL_MEMBER

  // Needs a current context. On failure `missing` names the first entry point not found.
  bool Load(std::string& missing);
};

// "GL_INVALID_OPERATION" and friends, for log lines.
const char* GlErrorName(GLenum error);

}  // namespace engine::gpu::gl
