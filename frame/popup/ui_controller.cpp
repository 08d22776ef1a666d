/*
 * Keeps one static registry of popups by exact type, plus a queue and a current popup in each
 * controller. RegisterPopups fills the registry when a controller starts, and Find serves the
 * typed lookups from it. ShowPopup and HidePopup work on the queue and never consult the registry,
 * so a popup shown directly does not become current.
 */
#include "frame/popup/ui_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "frame/util/debug_log.h"

namespace frame {

using Slot = engine::InstanceSlot<UIController>;

void UIController::ResetStatics() {
  registry_.clear();
  registryOwner_ = 0;
}

namespace {
const engine::RunStaticsReset kRunReset{"UIController", &UIController::ResetStatics};
}  // namespace

void UIController::RegisterPopups() {
  // The newest scene's controller takes over from any earlier one.
  if (UIController* previous = Slot::Get(); previous && previous != this) Slot::Release(previous);
  Slot::Claim(this);

  registry_.clear();
  // Marks whose entries these are, so that OnDestroy of an older controller leaves them in place.
  registryOwner_ = InstanceId();
  for (const engine::Ref<BaseUI>& entry : uis) {
    BaseUI* ui = entry.Get();
    if (!ui) continue;
    // BaseUI is polymorphic, so this gives the type of the actual object and not BaseUI.
    const std::type_index type(typeid(*ui));
    if (auto it = registry_.find(type); it != registry_.end() && it->second) {
      engine::Log::Error(gameObject().name(), "{} is listed twice; the entry on '{}' is skipped",
                         DebugLog::TypeName(typeid(*ui)), ui->gameObject().name());
      continue;
    }
    // Entered before Init, so an Init may look up its own entry and earlier ones, but not those
    // listed later.
    registry_[type] = entry;
    ui->Init();
  }
}

void UIController::OnDestroy() {
  Slot::Release(this);
  if (registryOwner_ == InstanceId()) {
    registry_.clear();
    registryOwner_ = 0;
  }
}

BaseUI* UIController::Find(const std::type_info& type) {
  auto it = registry_.find(std::type_index(type));
  if (it == registry_.end()) {
    engine::Log::Error("UIController", "no popup or panel of type {} is registered",
                       DebugLog::TypeName(type));
    return nullptr;
  }
  BaseUI* ui = it->second.Get();
  if (!ui) {
    engine::Log::Error("UIController", "the registered {} has been destroyed",
                       DebugLog::TypeName(type));
  }
  return ui;
}

void UIController::ShowPopup(BaseUI* popup, bool force) {
  if (!popup) {
    engine::Log::Warning(gameObject().name(), "asked to show no popup");
    return;
  }
  if (!current_) {
    popup->Show();
    current_ = popup;
    return;
  }
  if (force) {
    popup->Show();
    return;
  }
  // The current popup itself may be queued for a second showing.
  if (std::find(queue_.begin(), queue_.end(), popup) == queue_.end()) queue_.emplace_back(popup);
}

void UIController::HidePopup(BaseUI* popup) {
  if (!popup) return;
  popup->Hide();
  if (current_.Get() != popup) return;
  current_.Reset();
  // Popups destroyed while they waited are passed over.
  while (!queue_.empty()) {
    // With A current and B, C waiting, hiding A after B was destroyed drops B, makes C current and
    // leaves the queue empty.
    engine::Ref<BaseUI> next = queue_.front();
    queue_.pop_front();
    if (!next) continue;
    current_ = next;
    next->Show();
    break;
  }
}

}  // namespace frame
