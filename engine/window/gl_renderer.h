#pragma once
// Draws with OpenGL into the current window: lit shapes and placeholder
// models, unlit ribbons (lines, trails), billboards (particles) and text in
// the world; rectangles with fills and text on the screen. Knows nothing of
// scenes: the caller passes matrices, colours and layouts.
//
// A frame: BeginFrame, then world drawing after SetView, then UseScreen for
// 2D drawing, then ReadPixels (optional) and the window's Present. Drawing
// happens in call order: unlit pieces are batched and the batch is drawn
// before anything that changes state. Needs the window's context current.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/window/fill_geometry.h"
#include "engine/window/placeholder_model.h"
#include "engine/window/rgba_image.h"
#include "engine/window/shape_mesh.h"
#include "engine/window/strip_geometry.h"
#include "engine/window/text_layout.h"
#include "engine/window/true_type_font.h"

namespace engine {

class MeshGeometry;

struct DirectionalLight {
  Vec3 direction{0.35f, -1.0f, 0.45f};  // the way the light travels
  Color color{1.0f, 0.97f, 0.92f, 1.0f};
  Color ambient{0.42f, 0.44f, 0.5f, 1.0f};
};

// A world-space checker over a lit shape: cubes of `size` (0: none)
// alternating the shape's colour and `color`.
struct CheckerPattern {
  float size = 0.0f;
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

// A soft round spot lying flat on a surface (a character's shadow).
struct GroundSpot {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};  // of the surface it lies on
  float diameter = 1.0f;
  Color color{0.0f, 0.0f, 0.0f, 0.4f};
};

struct FogSettings {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1.0f};
  float density = 0.01f;  // exponential squared: e^-(density * distance)^2
};

struct ViewSettings {
  Mat4 worldToCamera{1.0f};  // the camera looks along +z of camera space
  Mat4 projection{1.0f};     // camera space to clip space
  Vec3 eye{0.0f};            // camera position in the world
};

// Geometry of meshes on the GPU: how many are uploaded now, and how many
// uploads there have been.
struct GeometryStats {
  int resident = 0;
  std::uint64_t uploads = 0;
};

// A picture on the GPU, owned by the renderer that made it.
struct Texture {
  unsigned id = 0;
  int width = 0;
  int height = 0;
};

// A rectangle of screen pixels, origin at the lower-left corner.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class GlRenderer {
 public:
  // nullptr (with an error logged) when the shaders do not build. Without a
  // font file, text is not drawn (one error is logged).
  static std::unique_ptr<GlRenderer> Create(
      const std::string& fontPath = TrueTypeFont::FindDefault());
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // The font text is laid out with; nullptr when none could be loaded.
  TrueTypeFont* font() { return font_.get(); }

  void BeginFrame(int width, int height, const Color& clear);

  // ---- World ---------------------------------------------------------------
  void SetView(const ViewSettings& view);
  void SetLight(const DirectionalLight& light) { light_ = light; }
  void SetFog(const FogSettings& fog) { fog_ = fog; }
  void DrawShape(MeshShape shape, const Mat4& model, const Color& color,
                 const CheckerPattern& checker = {});
  // A mesh's own triangles, lit, in colour times their vertex colours.
  // Uploaded on first use and kept while anybody holds the geometry: a
  // replaced geometry is uploaded anew, and one that nobody holds any more
  // is freed at the next BeginFrame.
  void DrawGeometry(const std::shared_ptr<const MeshGeometry>& geometry, const Mat4& model,
                    const Color& color, const CheckerPattern& checker = {});
  GeometryStats geometryStats() const;
  // The model fills the unit box that `model` places.
  void DrawPlaceholder(PlaceholderKind kind, const Mat4& model, const Color& color);
  void DrawRibbon(std::span<const StripPoint> points);
  void DrawBillboards(std::span<const Billboard> billboards);
  // Unlit and see-through like billboards; lifted a hair off the surface.
  void DrawGroundSpots(std::span<const GroundSpot> spots);
  // Unlit triangles in one colour, three world points each (overlays).
  void DrawTriangles(std::span<const Vec3> points, const Color& color);
  // Text and rectangles placed by a transform (into the world after SetView,
  // onto the screen after UseScreen): the layout's box and the rectangle
  // lie in the transform's x-y plane, one layout pixel one unit, y up. A
  // label in the world, a UI image on a world-space canvas, a rotated
  // widget on the screen.
  void DrawText(const TextLayout& layout, const Mat4& transform, float alpha = 1.0f);
  void FillRect(const PixelRect& rect, const Mat4& transform, const Color& color,
                const FillSpec& fill = {});
  // The same rectangle showing a texture times tint: the picture's top row
  // along the rectangle's top edge (mirrored by flipX and flipY).
  void DrawTexture(const PixelRect& rect, const Mat4& transform, const Texture& texture,
                   const Color& tint, const FillSpec& fill = {}, bool flipX = false,
                   bool flipY = false);

  // The art of a sprite name (engine/render/sprite_art.h), read and
  // uploaded on first use; nullptr when the data folder has none, or when
  // its file does not read (logged once).
  const Texture* SpriteArt(std::string_view name);

  // ---- Screen --------------------------------------------------------------
  // From here on until the next SetView, drawing is in screen pixels with no
  // depth test and no fog.
  void UseScreen();
  void FillRect(const PixelRect& rect, const Color& color, const FillSpec& fill = {});
  // The layout's box with its lower-left corner at origin; alpha multiplies
  // every glyph's colour.
  void DrawText(const TextLayout& layout, Vec2 origin, float alpha = 1.0f);
  // Only pixels inside clip are drawn (screen pixels); nullopt draws all.
  void SetClip(std::optional<PixelRect> clip);

  // Everything drawn this frame, rows from the top, opaque.
  RgbaImage ReadPixels();

 private:
  struct Gpu;
  GlRenderer();
  void Flush();
  void DrawLit(MeshShape shape, const Mat4& model, const Color& color,
               const CheckerPattern& checker = {});
  // gpuMesh: the renderer's own record of an uploaded mesh.
  void DrawLitMesh(const void* gpuMesh, const Mat4& model, const Color& color,
                   const CheckerPattern& checker, bool twoSided, bool vertexColors);
  // Into the batch; uv: where each corner of the rectangle samples (the
  // atlas's solid texel when null), as {u at x = 0, v at y = 0, u at x = 1,
  // v at y = 1}.
  void AppendRect(const PixelRect& rect, const Mat4& transform, const Color& color,
                  const FillSpec& fill, const Vec4* uv = nullptr);
  // Draws the batch sampling `texture`, its colours as they are (true) or
  // its red channel as coverage (false, the atlas).
  void FlushWith(unsigned texture, bool rgba);
  void AppendText(const TextLayout& layout, const Mat4& transform, float alpha, bool snap);
  // The atlas area of a glyph (uploaded on first use); nullopt for glyphs
  // with no pixels.
  std::optional<UvRect> GlyphArea(char32_t codepoint, int pixelSize);

  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<TrueTypeFont> font_;
  DirectionalLight light_;
  FogSettings fog_;
  ViewSettings view_;
  Mat4 viewProjection_{1.0f};
  bool screenSpace_ = false;
  int width_ = 1;
  int height_ = 1;
};

}  // namespace engine
