/*
 * Runs two routines side by side: one loads the home scene but holds its activation, the other
 * moves the loading bar and sets readyToActivate_ near its end. The scene is released only when
 * that flag is set and the load has reached 0.9.
 */
#include "frame/boot/f_init.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

#include "frame/boot/loading_duration.h"

namespace frame {

using engine::Routine;

void F_Init::Awake() {
  engine::Application::SetTargetFrameRate(60);
  // The scene is released before LoadingRoutine has hidden the canvas, so this object must outlive
  // the change.
  gameObject().DontDestroyOnLoad();
}

void F_Init::Start() {
  StartRoutine(HomeSceneRoutine(1));
  StartRoutine(LoadingRoutine());
}

Routine F_Init::HomeSceneRoutine(int buildIndex) {
  auto load = gameObject().runtime().sceneManager().LoadSceneAsync(buildIndex);
  if (!load) co_return;
  // Must come before the first wait, or the scene could activate as soon as it is loaded.
  load->allowSceneActivation = false;
  co_await engine::WaitForSeconds{1.0f};
  while (!(load->progress() >= 0.9f && readyToActivate_)) co_await engine::NextFrame{};
  load->allowSceneActivation = true;
}

void F_Init::TweenBar(float to, float seconds, bool linear) {
  engine::Image* bar = process.Get();
  if (!bar) return;
  engine::Tween t = engine::tween::FillAmount(*bar, to, seconds);
  if (linear) t.SetEase(engine::Ease::Linear);
}

Routine F_Init::LoadingRoutine() {
  if (loadingCanvas) loadingCanvas->SetActive(true);
  const float loadingTime = static_cast<float>(LoadingSeconds());
  if (engine::Image* bar = process.Get()) bar->SetFillAmount(0.0f);
  TweenBar(0.9f, loadingTime, false);
  co_await engine::WaitForSeconds{loadingTime};
  // Stops the first fill so that two tweens do not move the bar at once.
  if (engine::Image* bar = process.Get()) engine::tween::Kill(bar);
  TweenBar(1.0f, 0.9f, true);
  // With a loading time of 5 seconds, the scene is released from 5.75, the bar is full at 5.9 and
  // the canvas goes at 6.0.
  co_await engine::WaitForSeconds{0.75f};
  readyToActivate_ = true;
  co_await engine::WaitForSeconds{0.25f};
  if (loadingCanvas) loadingCanvas->SetActive(false);
}

}  // namespace frame
