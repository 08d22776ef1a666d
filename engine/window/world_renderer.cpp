/*
 * Draws one frame of the world in two walks over the renderers. The first sorts meshes into an
 * opaque and a transparent list, which are drawn with the ground shadows between them; the second
 * draws sprites, lines, trails, particles and texts as it meets them. View, light and fog are set
 * before anything is drawn, and they are set even when the runtime has no RenderSystem. The item,
 * strip and billboard lists are members that are cleared and refilled, so their memory is reused
 * from frame to frame.
 */
#include "engine/window/world_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "engine/window/ui_draw_data.h"

namespace engine {
namespace {

// World text is rasterised at this size and scaled to its line height.
constexpr int kWorldTextPixels = 64;

Color MainColor(const Renderer& r) {
  return r.EffectiveColor(kMainColorProperty, 0);
}

CheckerPattern CheckerOf(const Renderer& r, const Color& main) {
  CheckerPattern checker;
  checker.size = r.EffectiveFloat(kCheckerSizeProperty, 0);
  // The negated test also catches NaN, so a zero, negative or NaN size gives a default pattern.
  if (!(checker.size > 0.0f)) return {};
  const Material* material = r.sharedMaterial().get();
  // A checker colour set on the property block or the material wins; without one the second colour
  // is the main colour times 0.8, so a red of 0.5 becomes 0.4.
  const bool own = r.propertyBlock().HasProperty(kCheckerColorProperty) ||
                   (material && material->HasProperty(kCheckerColorProperty));
  checker.color = own ? r.EffectiveColor(kCheckerColorProperty, 0) : main * 0.8f;
  return checker;
}

// Intensity is multiplied into the colour, while ambient is passed on unscaled: at intensity 0 the
// ambient part remains.
DirectionalLight SceneLight() {
  const LightSettings light = RenderSettings::light();
  DirectionalLight out;
  out.direction = light.direction;
  out.color = light.color * light.intensity;
  out.ambient = light.ambient;
  return out;
}

// Centres the text on the origin of the centre matrix. The layout is in pixels, so that matrix
// must already hold the scale to world units. Without a font or text nothing is drawn.
void DrawLabel(GlRenderer& gl, std::string_view text, const Color& color, float pixels,
               const Mat4& centre) {
  TrueTypeFont* font = gl.font();
  if (!font || text.empty()) return;
  TextSpan span{text, color};
  TextLayout layout = LayoutText(*font, {&span, 1}, {pixels, {0.5f, 0.5f}, false, 1.0f}, {0, 0});
  gl.DrawText(layout, centre);
}

}  // namespace

ViewSettings ViewOf(const Camera& camera) {
  ViewSettings view;
  view.worldToCamera = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.eye = camera.transform().position();
  return view;
}

// Geometry is tried first, then the placeholder, then the basic shape, so a drawable with geometry
// ignores its placeholder flag. Placeholders are drawn without the checker pattern.
void WorldRenderer::DrawMesh(const MeshItem& item) {
  if (item.drawable.geometry) {
    gl_.DrawGeometry(item.drawable.geometry, item.model, item.color, item.checker);
  } else if (item.drawable.placeholder) {
    gl_.DrawPlaceholder(item.drawable.kind, item.model, item.color);
  } else {
    gl_.DrawShape(item.drawable.shape, item.model, item.color, item.checker);
  }
}

void WorldRenderer::Draw(Runtime& runtime, const Camera& camera) {
  ViewSettings view = ViewOf(camera);
  gl_.SetView(view);
  gl_.SetLight(SceneLight());
  FogSettings fog;
  fog.enabled = RenderSettings::fog();
  fog.color = RenderSettings::fogColor();
  fog.density = RenderSettings::fogDensity();
  gl_.SetFog(fog);

  RenderSystem* system = runtime.FindService<RenderSystem>();
  if (!system) return;
  // Both walks use this local list; the pointers are not owned, and null entries are skipped.
  std::vector<Renderer*> renderers = system->renderers();
  opaque_.clear();
  transparent_.clear();
  // Files a mesh by the alpha of its main colour: 0.999 and above counts as opaque, so a rounding
  // error just under 1 does not send it to the sorted list. A mesh that ResolveMesh turns down is
  // left out.
  auto addMesh = [&](const Renderer& r, const Mesh& mesh) {
    MeshItem item;
    if (!ResolveMesh(mesh, item.drawable)) return;
    // The drawable's local matrix applies first, then the object's transform.
    item.model = r.transform().localToWorldMatrix() * item.drawable.local;
    item.color = MainColor(r);
    item.checker = CheckerOf(r, item.color);
    // Column 3 of the matrix is its translation, so the distance runs from the eye to the model's
    // origin, not to its nearest surface.
    item.distance = glm::length(Vec3(item.model[3]) - view.eye);
    (item.color.a >= 0.999f ? opaque_ : transparent_).push_back(item);
  };
  for (Renderer* r : renderers) {
    if (!r || !r->isActiveAndEnabled() || !r->IsVisibleFrom(camera)) continue;
    if (auto* m = dynamic_cast<MeshRenderer*>(r)) addMesh(*m, m->mesh());
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) addMesh(*s, s->sharedMesh());
  }
  for (const MeshItem& item : opaque_) DrawMesh(item);
  // The shadows need the opaque ground drawn before them, and see-through meshes have to come
  // after them to blend over them.
  CollectCharacterShadows(runtime, shadowSettings_, shadows_);
  gl_.DrawGroundSpots(shadows_);
  // Blending depends on order: meshes at distances 2, 9 and 5 are drawn as 9, 5, 2.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });
  for (const MeshItem& item : transparent_) DrawMesh(item);

  // Read once, so all trail points in the frame are aged against the same moment.
  const double now = Time::timeAsDouble();
  for (Renderer* r : renderers) {
    if (!r || !r->isActiveAndEnabled() || !r->IsVisibleFrom(camera)) continue;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
      Color color = sprite->color() * MainColor(*sprite);
      Vec2 size = sprite->size();
      Mat4 model = sprite->transform().localToWorldMatrix();
      // Centred on the object's origin: a 2 by 1 sprite spans -1 to 1 across and -0.5 to 0.5 up.
      const PixelRect rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
      if (const Texture* art = gl_.SpriteArt(sprite->sprite())) {
        gl_.DrawTexture(rect, model, *art, color, {}, sprite->flipX(), sprite->flipY());
        continue;
      }
      gl_.FillRect(rect, model, color);
      // Without art, the first letter of the name says which sprite it is.
      std::string initial = SpriteInitial(sprite->sprite());
      float pixels = 64.0f;
      // The letter's size is 60% of the shorter side: for a 2 by 1 sprite the scale is 0.6 / 64 =
      // 0.009375.
      float scale = std::min(size.x, size.y) * 0.6f / pixels;
      // The small step along local z keeps the letter out of the rectangle's own plane, where the
      // two could fight over depth. Scaling comes after it, so the step is in the sprite's units.
      Mat4 label = glm::translate(model, Vec3(0.0f, 0.0f, -0.001f));
      DrawLabel(gl_, initial, ContrastingColor(color), pixels, glm::scale(label, Vec3(scale)));
    } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
      strip_.clear();
      Color color = MainColor(*line);
      int n = line->positionCount();
      for (int i = 0; i < n; ++i) {
        // Five points give 0, 0.25, 0.5, 0.75 and 1. A single point would divide 0 by 0, so it
        // takes the start width.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        strip_.push_back(
            {line->WorldPosition(i), Lerp(line->startWidth(), line->endWidth(), t), color});
      }
      gl_.DrawRibbon(strip_);
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
      strip_.clear();
      Color color = MainColor(*trail);
      float life = trail->time();
      for (const TrailRenderer::Point& p : trail->points()) {
        // Subtracting in double before narrowing keeps short ages exact when the clock is large.
        float age = static_cast<float>(now - p.timeAdded);
        Color faded = color;
        // With a life of 2, a point aged 0.5 keeps 75% of its alpha, and one older than 2 is
        // clamped to 0. A life of zero skips the division and hides the point.
        faded.a *= life > 0.0f ? Clamp01(1.0f - age / life) : 0.0f;
        strip_.push_back({p.position, trail->width(), faded});
      }
      // Ends the strip at the object's present position, unfaded, so the trail has no gap behind a
      // moving object.
      if (trail->emitting())
        strip_.push_back({trail->transform().position(), trail->width(), color});
      gl_.DrawRibbon(strip_);
    } else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(r)) {
      const ParticleSystem* system = particles->gameObject().GetComponent<ParticleSystem>();
      // The particles live in a separate component on the same object; without it there is nothing
      // to draw.
      if (!system) continue;
      Color tint = MainColor(*particles);
      billboards_.clear();
      for (const Particle& p : system->particles()) {
        billboards_.push_back({p.position, p.size, p.color * tint, 0.0f});
      }
      gl_.DrawBillboards(billboards_);
    } else if (auto* text = dynamic_cast<WorldText*>(r)) {
      TrueTypeFont* font = gl_.font();
      if (!font || text->text().empty()) continue;
      float alignX = text->alignment() == TextAlignment::Left    ? 0.0f
                     : text->alignment() == TextAlignment::Right ? 1.0f
                                                                 : 0.5f;
      TextSpan span{text->text(), text->color()};
      TextLayout layout =
          LayoutText(*font, {&span, 1},
                     {static_cast<float>(kWorldTextPixels), {alignX, 0.5f}, false, 1.0f}, {0, 0});
      // Converts layout pixels to world units: a line height of 0.5 with an 80-pixel font line
      // gives 0.00625. The lower bound of 1 prevents a division by zero.
      float scale = text->lineHeight() / std::max(1.0f, font->Line(kWorldTextPixels).lineHeight);
      gl_.DrawText(layout, glm::scale(text->transform().localToWorldMatrix(), Vec3(scale)));
    }
  }
}

}  // namespace engine
