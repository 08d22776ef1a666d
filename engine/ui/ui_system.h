#pragma once
// The engine-wide UI model of one runtime: every live canvas, graphic, rect
// and layout controller, the canvas update (fit to the screen, layouts) and
// the hit test of a screen point. Created on first use
// (runtime.Service<UiSystem>()); the event system routes pointers with it,
// and while it exists the input system hands its unclaimed fingers to the
// UI (UiPointerReceiver).
//
// The canvas update runs after LateUpdate every frame. Code that changes
// the UI and needs the laid-out result at once calls UpdateCanvases()
// (Canvas::ForceUpdateCanvases()).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/ui/event_data.h"
#include "engine/ui/ui_pointer_receiver.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Transform;

// Layout groups and size fitters. Sizes are set bottom-up (deepest object
// first), then positions top-down.
class UiLayoutController {
 public:
  virtual ~UiLayoutController() = default;
  virtual void SetLayoutSize() {}
  virtual void SetLayoutPositions() {}
  virtual Transform& LayoutTransform() = 0;
};

// What the hit test keeps about each graphic, recomputed when the graphic's
// Transform version (which also moves when its rectangle changes) or the
// canvases change.
struct GraphicHitCache {
  const Transform* transform = nullptr;
  std::uint64_t version = 0;
  std::uint64_t epoch = 0;
  Canvas* canvas = nullptr;
  Canvas* root = nullptr;
  bool valid = false;    // in an enabled canvas, with a rect
  bool overlay = false;  // on an overlay canvas: the corners are screen points
  Vec2 min{0.0f};        // screen bounds (overlay)
  Vec2 max{0.0f};
  std::array<Vec2, 4> quad{};   // screen corners (overlay)
  std::array<Vec3, 4> world{};  // world corners
};

class UiSystem final : public RuntimeService {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;

  // The system of the current runtime (created on demand); nullptr without
  // a runtime.
  static UiSystem* Current();
  Runtime& runtime() const { return *runtime_; }

  // Brings every rect up to date, fits root canvases to the screen and
  // their cameras, and runs the layout controllers.
  void UpdateCanvases();
  // Only fits root canvases to the screen and cameras (cheap; runs before
  // every hit test).
  void FitCanvases();

  // Every raycast-target graphic under the screen point, topmost first.
  // Canvases are taken in sorting order (overlay canvases above camera and
  // world canvases, then higher sorting order first); within a canvas, later
  // siblings are above earlier ones. Graphics under a canvas group that does
  // not block raycasts, and parts of a scroll view's content outside its
  // viewport, are skipped; inactive objects and disabled graphics are never
  // hit.
  void Raycast(Vec2 screen, std::vector<RaycastResult>& out);
  // The topmost hit, or an invalid result.
  RaycastResult RaycastTop(Vec2 screen);

  // Registries, kept by the components themselves.
  UiRegistry<RectTransform>& rects() { return rects_; }
  UiRegistry<Graphic, GraphicHitCache>& graphics() { return graphics_; }
  UiRegistry<Canvas>& canvases() { return canvases_; }
  UiRegistry<UiLayoutController>& layouts() { return layouts_; }

  // Increases whenever a canvas appears, goes or changes its settings;
  // graphics re-resolve their canvas when it moves.
  std::uint64_t canvasEpoch() const { return canvasEpoch_; }
  void CanvasesChanged() { ++canvasEpoch_; }

 private:
  struct Hit {
    Graphic* graphic;
    Canvas* canvas;
    Canvas* root;
    int rank;  // 1: overlay (or a camera canvas without camera), 0: seen through a camera
    int order;
    float distance;
    Vec3 world;
  };
  bool Above(const Hit& a, const Hit& b) const;
  void Recompute(const Graphic& graphic, GraphicHitCache& cache) const;
  void RunLayouts();

  Runtime* runtime_;
  Runtime::HookId hook_ = 0;
  UiPointerReceiver pointerReceiver_{*this};
  UiRegistry<RectTransform> rects_;
  UiRegistry<Graphic, GraphicHitCache> graphics_;
  UiRegistry<Canvas> canvases_;
  UiRegistry<UiLayoutController> layouts_;
  std::uint64_t canvasEpoch_ = 1;
  std::vector<Hit> hits_;
  std::vector<std::pair<int, UiLayoutController*>> layoutOrder_;
};

// Pre-order position of two transforms across the runtime's scenes: negative
// when a comes first (is drawn below b), 0 when they are the same.
int CompareHierarchyOrder(const Transform& a, const Transform& b);

}  // namespace engine
