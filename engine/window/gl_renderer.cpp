/*
 * Draws lit meshes at once and gathers ribbons, billboards, rectangles, images and text into one
 * vertex batch that is sent as a single draw call. BeginFrame() starts a frame; SetView() or
 * UseScreen() then chooses world or pixel coordinates. A change of view, clip or texture, and a
 * lit draw, flush the batch first, so pieces appear in call order under the matrix and clip they
 * were added with. Flat colours, particle dots and glyphs share one coverage atlas, while sprite
 * images have their own textures. The GL objects belong to Gpu and are deleted with it.
 */
#include "engine/window/gl_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mesh_geometry.h"
#include "engine/render/sprite_art.h"
#include "engine/window/gl_api.h"
#include "engine/window/gl_program.h"
#include "engine/window/shelf_packer.h"

namespace engine {
namespace {

// Side of the square atlas in texels. The texture, the packer and AtlasArea() must all use the
// same value, or texture coordinates miss their glyphs.
constexpr int kAtlasSize = 1024;
// Gap in texels given to the packer, since linear filtering at a glyph's edge also reads the
// texels next to it.
constexpr int kGlyphPadding = 2;
// Reserved corner of the atlas: a solid block and a round dot for particles.
constexpr int kSolidSize = 4;
// The dot covers columns 8 to 39 of rows 0 to 31, four texels clear of the solid block. Glyphs may
// start at row 32 + 2 = 34, below both.
constexpr int kDotX = 8;
constexpr int kDotSize = 32;
constexpr int kFirstGlyphRow = kDotSize + kGlyphPadding;

// The world position is passed on because the fragment stage needs it for fog, the checker and the
// side facing the eye. The input names must match those that Create() binds to locations 0, 1 and
// 2.
constexpr const char* kLitVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vColor = aColor;
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// Two-sided surfaces flip their normal towards the eye, so the back of a flat shape is lit as
// well. A checker cell takes the second colour when the sum of its cell indices is odd: with size
// 1, a point in cell (1, 0, 0) does. GLSL's mod follows floor, so the pattern continues unbroken
// through negative coordinates. Fog keeps exp(-d * d) of the surface colour: density 0.02 at
// distance 50 gives d = 1 and keeps about 37 percent.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform int uVertexColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uTwoSided;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uCheckerSize;
uniform vec3 uCheckerColor;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 toEye = uEye - vWorld;
  if (uTwoSided != 0 && dot(n, toEye) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 base = uVertexColor != 0 ? uColor.rgb * vColor.rgb : uColor.rgb;
  if (uCheckerSize > 0.0) {
    // Cells from a point just inside the surface, so a face lying on a
    // cell boundary does not flicker between two cells.
    vec3 cell = floor((vWorld - n * 0.001 * uCheckerSize) / uCheckerSize);
    if (mod(cell.x + cell.y + cell.z, 2.0) >= 1.0) base = uCheckerColor;
  }
  vec3 rgb = base * (uAmbient + uLightColor * diffuse);
  if (uFog != 0) {
    float d = uFogDensity * length(toEye);
    rgb = mix(uFogColor, rgb, exp(-d * d));
  }
  fragColor = vec4(min(rgb, vec3(1.0)), uColor.a);
}
)";

// Batch vertices arrive already in world or screen space, so there is no model matrix.
constexpr const char* kUnlitVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The atlas has one channel, so its red value scales the vertex alpha as coverage. With uRgba set,
// the texture is a full image and the vertex colour tints all four channels.
constexpr const char* kUnlitFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform int uRgba;
uniform vec3 uEye;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec4 t = texture(uAtlas, vUv);
  vec4 c = uRgba != 0 ? vColor * t : vec4(vColor.rgb, vColor.a * t.r);
  if (uFog != 0) {
    float d = uFogDensity * length(uEye - vWorld);
    c.rgb = mix(uFogColor, c.rgb, exp(-d * d));
  }
  fragColor = c;
}
)";

// Plain handles with no destructor: a copy names the same GL objects, so exactly one owner may
// pass them to FreeMesh().
struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;
};

// Interleaved vertex of an uploaded geometry.
struct GeometryVertex {
  // These three fields feed attributes 0, 1 and 2 of the lit shader through offsetof in
  // UploadGeometry(); a change of type here needs the matching component count there.
  Vec3 position;
  Vec3 normal;
  Vec4 color;
};

// An uploaded geometry; `source` tells a live geometry from a new one made
// at the address of one that is gone.
struct GpuGeometry {
  std::weak_ptr<const MeshGeometry> source;
  GpuMesh mesh;
  // Recorded at upload, so that drawing turns on vertex colours just for geometry that brought its
  // own.
  bool colors = false;
};

// Resetting the handles makes a second call do nothing, and lets DrawGeometry() call this on an
// entry that has no mesh yet.
void FreeMesh(GpuMesh& m) {
  if (m.vao) gl::DeleteVertexArrays(1, &m.vao);
  if (m.vbo) gl::DeleteBuffers(1, &m.vbo);
  if (m.ibo) gl::DeleteBuffers(1, &m.ibo);
  m = {};
}

// Interleaves the geometry into one vertex buffer and records its layout in a vertex array. There
// must be a normal for each position, and a colour too when hasColors() is true, as all are read
// with the same index.
GpuMesh UploadGeometry(const MeshGeometry& geometry) {
  std::vector<GeometryVertex> vertices(geometry.positions().size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = geometry.positions()[i];
    vertices[i].normal = geometry.normals()[i];
    vertices[i].color = geometry.hasColors() ? ToVec4(geometry.colors()[i]) : Vec4(1.0f);
  }
  GpuMesh m;
  gl::GenVertexArrays(1, &m.vao);
  gl::BindVertexArray(m.vao);
  gl::GenBuffers(1, &m.vbo);
  gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GeometryVertex)),
                 vertices.data(), GL_STATIC_DRAW);
  gl::GenBuffers(1, &m.ibo);
  // This binding is stored in the bound vertex array, which is why the array is bound first and
  // released last.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.indices().size() * sizeof(std::uint32_t)),
                 geometry.indices().data(), GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                          reinterpret_cast<const void*>(offsetof(GeometryVertex, position)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                          reinterpret_cast<const void*>(offsetof(GeometryVertex, normal)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                          reinterpret_cast<const void*>(offsetof(GeometryVertex, color)));
  gl::BindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(geometry.indices().size());
  return m;
}

struct GlyphEntry {
  bool drawn = false;  // false: no pixels (or too big for the atlas)
  UvRect uv;
};

// Converts a texel rectangle to texture coordinates. For the dot, x = 8 and w = 32 give u from
// 8/1024 to 40/1024.
UvRect AtlasArea(int x, int y, int w, int h) {
  const float s = 1.0f / static_cast<float>(kAtlasSize);
  return {{static_cast<float>(x) * s, static_cast<float>(y) * s},
          {static_cast<float>(x + w) * s, static_cast<float>(y + h) * s}};
}

// Shared by both shaders. A negative density becomes 0, which makes the fog factor exp(0) = 1 and
// leaves colours unchanged.
void SetFogUniforms(GLint on, GLint color, GLint density, const FogSettings& fog, bool enabled) {
  gl::Uniform1i(on, enabled && fog.enabled ? 1 : 0);
  gl::Uniform3f(color, fog.color.r, fog.color.g, fog.color.b);
  gl::Uniform1f(density, fog.density < 0.0f ? 0.0f : fog.density);
}

}  // namespace

// Owns the GL objects of the renderer. The context they were made in must still be current when
// this is destroyed, because the destructor calls OpenGL.
struct GlRenderer::Gpu {
  GLuint lit = 0;
  GLuint unlit = 0;
  struct {
    GLint model, viewProjection, normalMatrix, color, lightDirection, lightColor, ambient, eye,
        twoSided, fog, fogColor, fogDensity, checkerSize, checkerColor, vertexColor;
  } litU{};
  struct {
    GLint viewProjection, atlas, eye, fog, fogColor, fogDensity, rgba;
  } unlitU{};
  std::array<GpuMesh, kMeshShapeCount> meshes{};
  // Keyed by address, which can be reused after a geometry dies; the weak pointer in the entry
  // settles whether the upload still belongs to it.
  std::unordered_map<const MeshGeometry*, GpuGeometry> geometries;
  // Counts uploads over the renderer's whole life; it does not go down when a geometry is freed.
  std::uint64_t geometryUploads = 0;
  GLuint batchVao = 0;
  GLuint batchVbo = 0;
  // Triangles waiting for the next flush, three vertices each. Its capacity survives clear(), so
  // later frames reuse the memory.
  std::vector<BatchVertex> batch;
  GLuint atlas = 0;
  ShelfPacker packer{kAtlasSize, kAtlasSize, kGlyphPadding};
  std::unordered_map<std::uint64_t, GlyphEntry> glyphs;
  // One point inside the solid block. Vertices that all use it sample full coverage, so flat
  // shapes share the text shader and atlas.
  Vec2 solidUv{0.0f};
  UvRect dotUv;
  bool fontMissingLogged = false;
  // Sprite art by name; an entry with id 0 has none. Looked up by view, so a
  // drawn sprite costs no string per frame.
  std::map<std::string, Texture, std::less<>> art;

  ~Gpu() {
    for (auto& [name, texture] : art) {
      if (texture.id) gl::DeleteTextures(1, &texture.id);
    }
    for (GpuMesh& m : meshes) FreeMesh(m);
    for (auto& [key, g] : geometries) FreeMesh(g.mesh);
    if (batchVao) gl::DeleteVertexArrays(1, &batchVao);
    if (batchVbo) gl::DeleteBuffers(1, &batchVbo);
    if (atlas) gl::DeleteTextures(1, &atlas);
    if (lit) gl::DeleteProgram(lit);
    if (unlit) gl::DeleteProgram(unlit);
  }
};

GlRenderer::GlRenderer() : gpu_(std::make_unique<Gpu>()) {}

// Defaulted here, where Gpu is a complete type and its destructor can be called.
GlRenderer::~GlRenderer() = default;

// Needs a current context and a successful gl::Load(). Shader failure gives nullptr, and the Gpu
// destructor then frees whichever program was built; a missing font only costs the text.
std::unique_ptr<GlRenderer> GlRenderer::Create(const std::string& fontPath) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  Gpu& g = *r->gpu_;
  g.lit = BuildProgram(kLitVertex, kLitFragment, {{0, "aPosition"}, {1, "aNormal"}, {2, "aColor"}});
  g.unlit =
      BuildProgram(kUnlitVertex, kUnlitFragment, {{0, "aPosition"}, {1, "aUv"}, {2, "aColor"}});
  if (!g.lit || !g.unlit) return nullptr;
  auto lit = [&](const char* name) { return gl::GetUniformLocation(g.lit, name); };
  // The values are matched to the members of litU by position. All are GLint, so a wrong order
  // would still compile and send values to the wrong uniforms.
  g.litU = {lit("uModel"),          lit("uViewProjection"),
            lit("uNormalMatrix"),   lit("uColor"),
            lit("uLightDirection"), lit("uLightColor"),
            lit("uAmbient"),        lit("uEye"),
            lit("uTwoSided"),       lit("uFog"),
            lit("uFogColor"),       lit("uFogDensity"),
            lit("uCheckerSize"),    lit("uCheckerColor"),
            lit("uVertexColor")};
  auto unlit = [&](const char* name) { return gl::GetUniformLocation(g.unlit, name); };
  g.unlitU = {unlit("uViewProjection"), unlit("uAtlas"),      unlit("uEye"), unlit("uFog"),
              unlit("uFogColor"),       unlit("uFogDensity"), unlit("uRgba")};

  // The array is indexed by the numeric value of MeshShape, the same cast that DrawLit() uses.
  // These meshes have no colour attribute, so they must be drawn with vertex colours off.
  for (int i = 0; i < kMeshShapeCount; ++i) {
    ShapeMesh mesh = BuildShapeMesh(static_cast<MeshShape>(i));
    GpuMesh& m = g.meshes[static_cast<std::size_t>(i)];
    gl::GenVertexArrays(1, &m.vao);
    gl::BindVertexArray(m.vao);
    gl::GenBuffers(1, &m.vbo);
    gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl::BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                   mesh.vertices.data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &m.ibo);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  }

  // The layout is recorded once. FlushWith() later refills this same buffer object, so the
  // attribute pointers stay valid whatever the batch size.
  gl::GenVertexArrays(1, &g.batchVao);
  gl::BindVertexArray(g.batchVao);
  gl::GenBuffers(1, &g.batchVbo);
  gl::BindBuffer(GL_ARRAY_BUFFER, g.batchVbo);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
  gl::BindVertexArray(0);

  // The atlas starts blank with its reserved corner drawn.
  std::vector<std::uint8_t> blank(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  for (int y = 0; y < kSolidSize; ++y) {
    for (int x = 0; x < kSolidSize; ++x) blank[static_cast<std::size_t>(y) * kAtlasSize + x] = 255;
  }
  const float radius = kDotSize * 0.5f;
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      // Distance from the texel's centre to the dot's centre, with radius 16. At x = 0, y = 15 it
      // is about 15.51, giving coverage 0.49; in the corner it is about 21.9, which clamps to 0.
      float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      float cover = Clamp01(radius - d);  // one pixel of soft edge
      blank[static_cast<std::size_t>(y) * kAtlasSize + kDotX + x] = ToByte(cover);
    }
  }
  gl::GenTextures(1, &g.atlas);
  gl::BindTexture(GL_TEXTURE_2D, g.atlas);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 blank.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The middle of the 4 by 4 block, 2/1024 on both axes. The texels that linear filtering blends
  // there are all 255.
  g.solidUv = Vec2(kSolidSize * 0.5f / kAtlasSize);
  g.dotUv = AtlasArea(kDotX, 0, kDotSize, kDotSize);
  // Keeps the packer off the rows that hold the block and the dot.
  g.packer.Reset(kFirstGlyphRow);

  if (fontPath.empty()) {
    Log::Error("window",
               "no TrueType font found (install fonts-dejavu-core or set HUB_FONT); "
               "text is not drawn");
  } else {
    r->font_ = TrueTypeFont::Load(fontPath);
  }
  if (gl::GetError() != GL_NO_ERROR)
    Log::Warning("window", "OpenGL reported an error while starting");
  return r;
}

// Resets the state left by the previous frame, frees dead geometry and clears the target. It must
// run before any drawing of the frame, and ends in a default view until SetView() or UseScreen()
// is called.
void GlRenderer::BeginFrame(int width, int height, const Color& clear) {
  // A window can report size 0; at least 1 keeps the projection in UseScreen() from dividing by
  // zero.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  // Emptied before SetView() below flushes, so leftovers of an unfinished frame are dropped, not
  // drawn.
  gpu_->batch.clear();
  // Geometry that nobody holds any more leaves the GPU.
  for (auto it = gpu_->geometries.begin(); it != gpu_->geometries.end();) {
    if (it->second.source.expired()) {
      FreeMesh(it->second.mesh);
      it = gpu_->geometries.erase(it);
    } else {
      ++it;
    }
  }
  gl::Viewport(0, 0, width_, height_);
  // glClear obeys both the scissor box and the depth mask, so a leftover clip or a disabled mask
  // would leave part of the old frame in place.
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::DepthMask(GL_TRUE);
  gl::ClearColor(clear.r, clear.g, clear.b, 1.0f);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  SetView(ViewSettings{});
}

// The flush must precede the new matrices, since waiting vertices were built for the old view.
void GlRenderer::SetView(const ViewSettings& view) {
  Flush();
  view_ = view;
  viewProjection_ = view.projection * view.worldToCamera;
  screenSpace_ = false;
  gl::Enable(GL_DEPTH_TEST);
}

// Switches to pixel coordinates with the origin at the bottom left and y upwards. Depth testing
// goes off, so later pieces cover earlier ones, and fog is left out until SetView() is called
// again.
void GlRenderer::UseScreen() {
  Flush();
  screenSpace_ = true;
  viewProjection_ =
      glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1.0f, 1.0f);
  gl::Disable(GL_DEPTH_TEST);
}

// Limits drawing to a rectangle in window pixels, or lifts the limit when given nothing. The clip
// stays until the next call or the next BeginFrame().
void GlRenderer::SetClip(std::optional<PixelRect> clip) {
  Flush();
  if (!clip) {
    gl::Disable(GL_SCISSOR_TEST);
    return;
  }
  gl::Enable(GL_SCISSOR_TEST);
  // Rounds outwards so that partly covered pixels are kept: x = 10.4 with width 5.2 starts at 10
  // and ends at ceil(15.6) = 16, a width of 6. A negative size would be a GL error, so it becomes
  // 0.
  auto x = static_cast<GLint>(std::floor(clip->x));
  auto y = static_cast<GLint>(std::floor(clip->y));
  auto w = static_cast<GLsizei>(std::ceil(clip->x + clip->width)) - x;
  auto h = static_cast<GLsizei>(std::ceil(clip->y + clip->height)) - y;
  gl::Scissor(x, y, w > 0 ? w : 0, h > 0 ? h : 0);
}

void GlRenderer::Flush() {
  FlushWith(gpu_->atlas, false);
}

// Sends the batch with the given texture and empties it. All waiting vertices must have texture
// coordinates for that one texture, which is why DrawTexture() flushes before and after its own
// rectangle.
void GlRenderer::FlushWith(unsigned texture, bool rgba) {
  Gpu& g = *gpu_;
  if (g.batch.empty()) return;
  gl::UseProgram(g.unlit);
  gl::Uniform1i(g.unlitU.rgba, rgba ? 1 : 0);
  gl::UniformMatrix4fv(g.unlitU.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  gl::Uniform3f(g.unlitU.eye, view_.eye.x, view_.eye.y, view_.eye.z);
  // Fog, eye and matrix are read now and not when the vertices were added.
  SetFogUniforms(g.unlitU.fog, g.unlitU.fogColor, g.unlitU.fogDensity, fog_, !screenSpace_);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::Uniform1i(g.unlitU.atlas, 0);
  // Transparent pieces test depth against the world but do not hide each other.
  gl::DepthMask(GL_FALSE);
  gl::BindVertexArray(g.batchVao);
  gl::BindBuffer(GL_ARRAY_BUFFER, g.batchVbo);
  // Replacing the whole store each time lets the driver hand out fresh memory without waiting for
  // earlier draws that still read the old one.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.batch.size() * sizeof(BatchVertex)),
                 g.batch.data(), GL_STREAM_DRAW);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(g.batch.size()));
  gl::BindVertexArray(0);
  gl::DepthMask(GL_TRUE);
  g.batch.clear();
}

void GlRenderer::DrawLit(MeshShape shape, const Mat4& model, const Color& color,
                         const CheckerPattern& checker) {
  // These two are flat and can be seen from behind, so their normals turn to the eye.
  const bool twoSided = shape == MeshShape::Plane || shape == MeshShape::Quad;
  DrawLitMesh(&gpu_->meshes[static_cast<std::size_t>(shape)], model, color, checker, twoSided,
              false);
}

// Uploads a geometry on its first draw and reuses the buffers for as long as it lives; changes
// made to it after that do not reach the GPU.
void GlRenderer::DrawGeometry(const std::shared_ptr<const MeshGeometry>& geometry,
                              const Mat4& model, const Color& color,
                              const CheckerPattern& checker) {
  if (!geometry || color.a <= 0.0f) return;
  Gpu& g = *gpu_;
  GpuGeometry& entry = g.geometries[geometry.get()];
  // A fresh entry has an empty weak pointer, which also counts as expired, so both cases take the
  // same path.
  if (entry.source.expired() || !entry.mesh.vao) {
    // New, or a new geometry where a released one lived.
    FreeMesh(entry.mesh);
    entry.source = geometry;
    entry.mesh = UploadGeometry(*geometry);
    entry.colors = geometry->hasColors();
    ++g.geometryUploads;
  }
  DrawLitMesh(&entry.mesh, model, color, checker, false, entry.colors);
}

GeometryStats GlRenderer::geometryStats() const {
  return {static_cast<int>(gpu_->geometries.size()), gpu_->geometryUploads};
}

// gpuMesh must point to a GpuMesh; the cast is unchecked. Lit draws are not batched: each sets all
// its uniforms, so none depends on what an earlier draw left behind.
void GlRenderer::DrawLitMesh(const void* gpuMesh, const Mat4& model, const Color& color,
                             const CheckerPattern& checker, bool twoSided, bool vertexColors) {
  if (color.a <= 0.0f) return;
  // Pieces batched earlier go out first, which keeps the order of calls.
  Flush();
  Gpu& g = *gpu_;
  const GpuMesh& mesh = *static_cast<const GpuMesh*>(gpuMesh);
  glm::mat3 linear(model);
  float det = glm::determinant(linear);
  // A matrix with NaN or infinite entries in its linear part is not drawn at all.
  if (!std::isfinite(det)) return;
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 scales a
  // normal's x by 0.5. A flattened model has no inverse, so its matrix is used as it is; abs lets
  // mirrored models through.
  glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
  // A zero direction cannot be normalized, so light then falls straight down.
  Vec3 light = glm::length(light_.direction) > kNormalizeEpsilon ? glm::normalize(light_.direction)
                                                                 : Vec3(0.0f, -1.0f, 0.0f);
  gl::UseProgram(g.lit);
  gl::UniformMatrix4fv(g.litU.model, 1, GL_FALSE, glm::value_ptr(model));
  gl::UniformMatrix4fv(g.litU.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  gl::UniformMatrix3fv(g.litU.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  gl::Uniform4f(g.litU.color, color.r, color.g, color.b, color.a);
  gl::Uniform3f(g.litU.lightDirection, light.x, light.y, light.z);
  gl::Uniform3f(g.litU.lightColor, light_.color.r, light_.color.g, light_.color.b);
  gl::Uniform3f(g.litU.ambient, light_.ambient.r, light_.ambient.g, light_.ambient.b);
  gl::Uniform3f(g.litU.eye, view_.eye.x, view_.eye.y, view_.eye.z);
  gl::Uniform1i(g.litU.twoSided, twoSided ? 1 : 0);
  gl::Uniform1i(g.litU.vertexColor, vertexColors ? 1 : 0);
  SetFogUniforms(g.litU.fog, g.litU.fogColor, g.litU.fogDensity, fog_, !screenSpace_);
  // The shader divides by the size, so tiny or non-finite sizes send 0, which turns the pattern
  // off.
  const bool checkered = std::isfinite(checker.size) && checker.size > 1e-4f;
  gl::Uniform1f(g.litU.checkerSize, checkered ? checker.size : 0.0f);
  gl::Uniform3f(g.litU.checkerColor, checker.color.r, checker.color.g, checker.color.b);
  gl::BindVertexArray(mesh.vao);
  gl::DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  gl::BindVertexArray(0);
}

void GlRenderer::DrawShape(MeshShape shape, const Mat4& model, const Color& color,
                           const CheckerPattern& checker) {
  DrawLit(shape, model, color, checker);
}

void GlRenderer::DrawPlaceholder(PlaceholderKind kind, const Mat4& model, const Color& color) {
  for (const ModelPart& part : GetPlaceholderModel(kind).parts) {
    // The part's own transform applies first, then the model's placement.
    DrawLit(part.shape, model * part.transform, PartColor(part, color));
  }
}

void GlRenderer::DrawRibbon(std::span<const StripPoint> points) {
  AppendRibbon(points, view_.eye, gpu_->solidUv, gpu_->batch);
}

// Builds squares that face the camera, all sharing its right and up axes, with the soft dot as
// their image.
void GlRenderer::DrawBillboards(std::span<const Billboard> billboards) {
  const Mat4& v = view_.worldToCamera;
  // glm indexes by column first, so these are the first two rows of the view matrix: the camera's
  // right and up axes in world space. Normalizing removes any scale; a vanishing axis falls back
  // to the world's.
  Vec3 right{v[0][0], v[1][0], v[2][0]};
  Vec3 up{v[0][1], v[1][1], v[2][1]};
  right = glm::length(right) > kNormalizeEpsilon ? glm::normalize(right) : Vec3Right;
  up = glm::length(up) > kNormalizeEpsilon ? glm::normalize(up) : Vec3Up;
  for (const Billboard& b : billboards) {
    if (b.color.a > 0.0f && b.size > 0.0f) AppendBillboard(b, right, up, gpu_->dotUv, gpu_->batch);
  }
}

void GlRenderer::DrawGroundSpots(std::span<const GroundSpot> spots) {
  for (const GroundSpot& spot : spots) {
    // Written as a negated comparison so that a NaN diameter is skipped too.
    if (spot.color.a <= 0.0f || !(spot.diameter > 0.0f)) continue;
    const Vec3 normal = SafeNormalize(spot.normal);
    if (normal == Vec3(0.0f)) continue;
    // Two axes in the surface's plane.
    const Vec3 helper = std::abs(normal.y) < 0.9f ? Vec3Up : Vec3Forward;
    // The helper is never nearly parallel to the normal, so this cross product has a usable
    // length. On flat ground, with normal (0, 1, 0), the helper is Vec3Forward.
    const Vec3 right = glm::normalize(glm::cross(helper, normal));
    const Vec3 up = glm::cross(normal, right);
    // Raised by 0.02 along the normal, so the spot does not fight for depth with the surface it
    // lies on.
    Billboard b{spot.position + normal * 0.02f, spot.diameter, spot.color, 0.0f};
    AppendBillboard(b, right, up, gpu_->dotUv, gpu_->batch);
  }
}

void GlRenderer::DrawTriangles(std::span<const Vec3> points, const Color& color) {
  if (color.a <= 0.0f) return;
  const Vec4 c = ToVec4(color);
  // Points are taken in threes and a remainder is ignored: 7 points give two triangles.
  for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) gpu_->batch.push_back({points[i + k], gpu_->solidUv, c});
  }
}

// Adds the filled part of a rectangle to the batch. With uv it holds left, bottom, right and top
// texture coordinates; without it the solid block is used.
void GlRenderer::AppendRect(const PixelRect& rect, const Mat4& transform, const Color& color,
                            const FillSpec& fill, const Vec4* uv) {
  if (color.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
  // Kept between calls to save an allocation per rectangle, hence the clear() that follows.
  static thread_local std::vector<Vec2> triangles;
  triangles.clear();
  AppendFillTriangles(fill, triangles);
  Vec4 c = ToVec4(color);
  for (const Vec2& t : triangles) {
    // Fill points are fractions of the rectangle: with x = 100 and width 40, t.x = 0.5 lands at
    // 120. The w component is dropped afterwards, so the transform has to be affine.
    Vec4 p = transform * Vec4(rect.x + t.x * rect.width, rect.y + t.y * rect.height, 0.0f, 1.0f);
    Vec2 at = uv ? Vec2(Lerp((*uv).x, (*uv).z, t.x), Lerp((*uv).y, (*uv).w, t.y)) : gpu_->solidUv;
    gpu_->batch.push_back({Vec3(p), at, c});
  }
}

void GlRenderer::DrawTexture(const PixelRect& rect, const Mat4& transform, const Texture& texture,
                             const Color& tint, const FillSpec& fill, bool flipX, bool flipY) {
  if (!texture.id) return;
  // Empties what was batched for the atlas, because the next flush uses this image for everything
  // in the batch.
  Flush();
  // Image rows run from the top: v = 0 at the rectangle's top edge.
  Vec4 uv{flipX ? 1.0f : 0.0f, flipY ? 0.0f : 1.0f, flipX ? 0.0f : 1.0f, flipY ? 1.0f : 0.0f};
  AppendRect(rect, transform, tint, fill, &uv);
  FlushWith(texture.id, true);
}

// Loads the image on first use and answers from the cache afterwards. Null means there is no art
// for the name. A returned pointer stays valid for the renderer's life, as map entries do not move
// and none is erased.
const Texture* GlRenderer::SpriteArt(std::string_view name) {
  Gpu& g = *gpu_;
  if (name.empty()) return nullptr;
  auto it = g.art.find(name);
  if (it == g.art.end()) {
    Texture texture;
    const std::string path = FindSpriteArt(name);
    std::optional<RgbaImage> image = path.empty() ? std::nullopt : ReadPng(path);
    if (image && !image->empty()) {
      gl::GenTextures(1, &texture.id);
      gl::BindTexture(GL_TEXTURE_2D, texture.id);
      gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
      gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->pixels.data());
      gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      texture.width = image->width;
      texture.height = image->height;
    } else if (!path.empty()) {
      Log::Warning("window", "sprite art {} does not read; its stand-in is drawn", path);
    }
    // Failures are stored as well, with id 0, so a missing file is searched for and warned about
    // once and not every frame.
    it = g.art.emplace(std::string(name), texture).first;
  }
  return it->second.id ? &it->second : nullptr;
}

void GlRenderer::FillRect(const PixelRect& rect, const Color& color, const FillSpec& fill) {
  AppendRect(rect, Mat4(1.0f), color, fill);
}

void GlRenderer::FillRect(const PixelRect& rect, const Mat4& transform, const Color& color,
                          const FillSpec& fill) {
  AppendRect(rect, transform, color, fill);
}

// Finds a glyph in the atlas, rasterizing and uploading it on first use. It needs a loaded font,
// which AppendText() checks. It may flush and restart the atlas, so areas returned earlier must
// already be in the batch and not be held for later.
std::optional<UvRect> GlRenderer::GlyphArea(char32_t codepoint, int pixelSize) {
  Gpu& g = *gpu_;
  // Size in the upper 32 bits and code point in the lower, so the same letter at two sizes gets
  // two entries.
  std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
  if (auto it = g.glyphs.find(key); it != g.glyphs.end()) {
    return it->second.drawn ? std::optional<UvRect>(it->second.uv) : std::nullopt;
  }
  TrueTypeFont::GlyphBitmap bitmap;
  GlyphEntry entry;
  if (font_->Rasterize(codepoint, pixelSize, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
    std::optional<glm::ivec2> at = g.packer.Insert(bitmap.width, bitmap.height);
    if (!at) {
      // The atlas is full: draw what uses it, then start it afresh.
      Flush();
      g.glyphs.clear();
      g.packer.Reset(kFirstGlyphRow);
      // Fails again only if the glyph does not fit even an empty atlas; it is then stored as not
      // drawn.
      at = g.packer.Insert(bitmap.width, bitmap.height);
    }
    if (at) {
      gl::BindTexture(GL_TEXTURE_2D, g.atlas);
      // Coverage rows are tightly packed bytes. With the default alignment of 4, a glyph 7 wide
      // would be read as rows of 8 and come out slanted.
      gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
      gl::TexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, bitmap.width, bitmap.height, GL_RED,
                        GL_UNSIGNED_BYTE, bitmap.coverage.data());
      entry.drawn = true;
      entry.uv = AtlasArea(at->x, at->y, bitmap.width, bitmap.height);
    }
  }
  g.glyphs.emplace(key, entry);
  return entry.drawn ? std::optional<UvRect>(entry.uv) : std::nullopt;
}

// Adds two triangles per visible glyph. Without a font it warns once, at the first text that has
// glyphs, and draws nothing.
void GlRenderer::AppendText(const TextLayout& layout, const Mat4& transform, float alpha,
                            bool snap) {
  if (!font_) {
    if (!gpu_->fontMissingLogged && !layout.glyphs.empty()) {
      Log::Warning("window", "text is not drawn: no font");
      gpu_->fontMissingLogged = true;
    }
    return;
  }
  for (const PlacedGlyph& glyph : layout.glyphs) {
    Color color = glyph.color;
    color.a *= alpha;
    if (color.a <= 0.0f) continue;
    const TrueTypeFont::GlyphMetrics& m = font_->Glyph(glyph.codepoint, layout.pixelSize);
    if (m.width <= 0 || m.height <= 0) continue;
    std::optional<UvRect> uv = GlyphArea(glyph.codepoint, layout.pixelSize);
    if (!uv) continue;
    Vec2 pen = glyph.pen;
    Mat4 xf = transform;
    if (snap) {
      // Screen text lands on whole pixels so that it stays sharp.
      pen = glm::round(pen + Vec2(transform[3]));
      xf = Mat4(1.0f);
    }
    // The metrics are offsets from the pen on the baseline, with y upwards. A pen at y = 100 with
    // top 12 and height 15 spans 97 to 112, so three pixels hang below the baseline.
    float x0 = pen.x + static_cast<float>(m.left);
    float x1 = x0 + static_cast<float>(m.width);
    float y1 = pen.y + static_cast<float>(m.top);
    float y0 = y1 - static_cast<float>(m.height);
    Vec4 c = ToVec4(color);
    auto at = [&](float x, float y) { return Vec3(xf * Vec4(x, y, 0.0f, 1.0f)); };
    // Bitmap rows run from the top, so the smaller v belongs to the upper corners.
    BatchVertex tl{at(x0, y1), {uv->min.x, uv->min.y}, c};
    BatchVertex tr{at(x1, y1), {uv->max.x, uv->min.y}, c};
    BatchVertex br{at(x1, y0), {uv->max.x, uv->max.y}, c};
    BatchVertex bl{at(x0, y0), {uv->min.x, uv->max.y}, c};
    gpu_->batch.insert(gpu_->batch.end(), {tl, tr, br, tl, br, bl});
  }
}

void GlRenderer::DrawText(const TextLayout& layout, Vec2 origin, float alpha) {
  AppendText(layout, glm::translate(Mat4(1.0f), Vec3(origin, 0.0f)), alpha, true);
}

void GlRenderer::DrawText(const TextLayout& layout, const Mat4& transform, float alpha) {
  AppendText(layout, transform, alpha, false);
}

// Flushes so that waiting pieces are in the picture, then returns it as opaque RGBA with the top
// row first.
RgbaImage GlRenderer::ReadPixels() {
  Flush();
  RgbaImage image(width_, height_);
  // Asks which buffer is being drawn to and reads that one, so the same code serves a window and a
  // target without a back buffer.
  GLint drawBuffer = GL_BACK;
  gl::GetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
  gl::ReadBuffer(static_cast<GLenum>(drawBuffer));
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> rows(image.pixels.size());
  gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    // OpenGL delivers the bottom row first: with height 3, output row 0 comes from source row 2.
    const std::uint8_t* src = rows.data() + static_cast<std::size_t>(height_ - 1 - y) * stride;
    std::uint8_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * stride;
    for (std::size_t i = 0; i < stride; i += 4) {
      dst[i] = src[i];
      dst[i + 1] = src[i + 1];
      dst[i + 2] = src[i + 2];
      dst[i + 3] = 255;
    }
  }
  return image;
}

}  // namespace engine
