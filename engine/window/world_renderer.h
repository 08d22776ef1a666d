#pragma once
// Draws a runtime's world through a camera: mesh renderers (shapes and
// placeholder models in their material colour, checkered where the
// material asks), round shadows under characters, sprites, lines, trails,
// particles and world texts, with the scene's light (RenderSettings) and
// fog. Opaque meshes first, then the shadows, then see-through meshes from
// far to near, then the unlit pieces. Renderers outside the camera's view
// are skipped.

#include <vector>

#include "engine/math/color.h"
#include "engine/window/character_shadows.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/mesh_drawable.h"

namespace engine {

class Camera;
class Runtime;

// The sky behind everything (tinted by the scene's sky tint).
inline constexpr Color kSkyColor{0.47f, 0.69f, 0.92f, 1.0f};

// The view of an engine camera for the renderer.
ViewSettings ViewOf(const Camera& camera);

class WorldRenderer {
 public:
  explicit WorldRenderer(GlRenderer& gl) : gl_(gl) {}

  void Draw(Runtime& runtime, const Camera& camera);

  CharacterShadowSettings& shadowSettings() { return shadowSettings_; }

 private:
  struct MeshItem {
    MeshDrawable drawable;
    Mat4 model;
    Color color;
    CheckerPattern checker;
    float distance;
  };
  void DrawMesh(const MeshItem& item);

  GlRenderer& gl_;
  CharacterShadowSettings shadowSettings_;
  std::vector<MeshItem> opaque_;
  std::vector<MeshItem> transparent_;
  std::vector<StripPoint> strip_;
  std::vector<Billboard> billboards_;
  std::vector<TextSpan> spans_;
  std::vector<GroundSpot> shadows_;
};

}  // namespace engine
