/*
 * Keeps one table of OpenGL entry points and expands it here into a declaration of a function
 * pointer per row. gl_api.cpp expands the same table twice more, once to define the pointers as
 * null and once to fill them in Load(), so declaration, definition and lookup cannot drift apart.
 * A call such as gl::Clear(...) therefore goes through a pointer variable shared by the whole
 * program, and that pointer keeps its value until Load() runs again.
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, looked up through SDL once
// a context is current. Nothing links libGL directly, so the same binary runs
// on a desktop's GLX, on a virtual X server and on an off-screen EGL context.
// Call as gl::Clear(...); Load() must have succeeded first.

#include <GL/glcorearb.h>

namespace engine::gl {

// The caller passes in a macro X, which is applied once per row to the pointer type from
// glcorearb.h, the short name used inside engine::gl, and the exact symbol to look up. The row for
// Clear becomes an extern PFNGLCLEARPROC named Clear in this header, a null definition in
// gl_api.cpp, and a lookup of the string "glClear" in Load(). A new function needs just a new row
// here, with a backslash on each line but the last. Every row is a requirement: Load() returns
// false when the context lacks even one of them, so an optional extension function does not belong
// in this table.
#define HUB_GL_FUNCTIONS(X)                                                               \
  X(PFNGLGETSTRINGPROC, GetString, glGetString)                                           \
  X(PFNGLGETERRORPROC, GetError, glGetError)                                              \
  X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                     \
  X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                              \
  X(PFNGLSCISSORPROC, Scissor, glScissor)                                                 \
  X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                        \
  X(PFNGLCLEARPROC, Clear, glClear)                                                       \
  X(PFNGLENABLEPROC, Enable, glEnable)                                                    \
  X(PFNGLDISABLEPROC, Disable, glDisable)                                                 \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                   \
  X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                           \
  X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                           \
  X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                     \
  X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                        \
  X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                        \
  X(PFNGLFINISHPROC, Finish, glFinish)                                                    \
  X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                     \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                            \
  X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                     \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                               \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                        \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                               \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                               \
  X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                        \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                               \
  X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                        \
  X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                        \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                         \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                         \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)             \
  X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                        \
  X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                  \
  X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                  \
  X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                  \
  X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                  \
  X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                               \
  X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                     \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                      \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                               \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                               \
  X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                  \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                \
  X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                     \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                  \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                   \
  X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                        \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                \
  X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                           \
  X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                           \
  X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                           \
  X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                           \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv)                      \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)

// The extern matters: without it each source file that includes this header would define its own
// copy of the pointers, and the link would fail on duplicate symbols. The symbol argument is
// unused here but must stay, since X takes three arguments.
#define HUB_GL_DECLARE(type, name, symbol) extern type name;
// The helper macro is undefined right after this expansion, so it does not leak into files that
// include the header. HUB_GL_FUNCTIONS itself stays defined because gl_api.cpp needs it.
HUB_GL_FUNCTIONS(HUB_GL_DECLARE)
#undef HUB_GL_DECLARE

// Looks every function up in the current context. False (with an error
// logged naming the first missing one) when any is absent.
bool Load();

}  // namespace engine::gl
