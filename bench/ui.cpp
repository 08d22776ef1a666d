// Hit testing of the UI canvas. Figure to reach on the development machine:
//   BM_HitTest/1000  (1,000 buttons, each an image with a label that is also
//   a raycast target, on one overlay canvas) at most 50 us per hit test.
// The other two show the cost of a full tap (press and release through the
// event system) and of a hit test right after a widget has moved.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;

// A 720 x 1280 screen covered by a grid of `count` buttons (25 per row),
// each with a label, over a full-screen backdrop.
struct Scene {
  explicit Scene(int count) {
    Log::SetStderrEnabled(false);
    Screen::SetSize(720, 1280);
    RuntimeOptions options;
    options.clock = &clock;
    runtime = std::make_unique<Runtime>(options);
    RectTransform& root = CreateUiObject("Canvas");
    root.gameObject().AddComponent<CanvasScaler>();
    root.gameObject().AddComponent<Canvas>();
    RectTransform& backdrop = CreateUiObject("Backdrop", &root.transform());
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    backdrop.gameObject().AddComponent<Image>();
    for (int i = 0; i < count; ++i) {
      RectTransform& rt = CreateUiObject("Button", &backdrop.transform());
      rt.SetAnchors({0, 0}, {0, 0});
      rt.SetSizeDelta({26, 28});
      rt.SetAnchoredPosition(
          {14.0f + 28.0f * static_cast<float>(i % 25), 16.0f + 31.0f * static_cast<float>(i / 25)});
      rt.gameObject().AddComponent<Image>();
      rt.gameObject().AddComponent<Button>().onClick().Subscribe([this] { ++clicks; });
      RectTransform& label = CreateUiObject("Label", &rt.transform());
      label.SetAnchors({0, 0}, {1, 1});
      label.SetSizeDelta({0, 0});
      label.gameObject().AddComponent<Text>().SetText("Go");
      buttons.push_back(&rt);
    }
    clock.Advance(0.01);
    runtime->Tick();
  }
  ~Scene() { Screen::ResetToDefault(); }

  ManualClock clock;
  std::unique_ptr<Runtime> runtime;
  std::vector<RectTransform*> buttons;
  int clicks = 0;
};

// A point on the middle of a button near the top of the grid.
constexpr Vec2 kPoint{14.0f + 28.0f * 12, 16.0f + 31.0f * 35};

void BM_HitTest(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  UiSystem& ui = scene.runtime->Service<UiSystem>();
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    ui.Raycast(kPoint, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  if (hits.size() != 3) state.SkipWithError("expected label, button and backdrop under the point");
  state.SetLabel("target: <= 50 us per hit test over 1,000 widgets");
}
BENCHMARK(BM_HitTest)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Tap(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  EventSystem& events = scene.runtime->Service<EventSystem>();
  for (auto _ : state) {
    events.PointerDown(kPoint);
    events.PointerUp(kPoint);
  }
  if (scene.clicks == 0) state.SkipWithError("the taps did not click");
  state.SetLabel("press and release: two hit tests and the event routing");
}
BENCHMARK(BM_Tap)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HitTestAfterAMove(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  UiSystem& ui = scene.runtime->Service<UiSystem>();
  RectTransform& moving = *scene.buttons.front();
  std::vector<RaycastResult> hits;
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 100.0f ? 0.0f : x + 1.0f;
    moving.SetAnchoredPosition({14.0f + x, 16.0f});  // as a tween moves a widget every frame
    ui.Raycast(kPoint, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetLabel("one widget moved before each hit test");
}
BENCHMARK(BM_HitTestAfterAMove)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
