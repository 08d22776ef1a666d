#pragma once
// The popup and panel registry of a scene. One controller per scene lists
// every popup and panel in `uis`; before its first frame it becomes
// Instance, starts a fresh registry keyed by each entry's exact run-time
// type and calls each entry's Init once.
//
//   auto& ui = canvas.AddComponentWith<frame::UIController>([&](frame::UIController& c) {
//     c.uis = {&revivePopup, &hud};
//   });
//   ...
//   frame::UIController::GetPopup<RevivePopup>()->Show();
//   frame::UIController::ShowPopupOfType<RevivePopup>();
//   frame::UIController::Instance()->ShowPopup(&shop);   // one at a time
//
// Lookups find only the exact type registered (a base type finds nothing);
// a type that is not registered logs an error and gives nullptr. When the
// controller is destroyed its registry is emptied, so code of the next scene
// that looks up popups before the next controller registers finds nothing
// instead of a destroyed popup.
//
// The queue is optional: ShowPopup shows a popup at once when none is
// current and queues it otherwise; HidePopup hides it and shows the next one.
// Most code shows and hides popups directly.

#include <deque>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "frame/popup/base_ui.h"

namespace frame {

class UIController : public engine::Component {
 public:
  // Scene data, set before the controller's first frame. Empty entries are
  // skipped; a second entry of a type already listed is logged and skipped.
  std::vector<engine::Ref<BaseUI>> uis;

  // The controller that registered last, or nullptr once it is destroyed.
  static UIController* Instance() { return engine::InstanceSlot<UIController>::Get(); }

  void Start() override { RegisterPopups(); }
  void OnDestroy() override;

  // Becomes Instance, replaces the registry with this controller's entries
  // and calls their Init.
  void RegisterPopups();
  // Forgets the registry (a new run in the same process).
  static void ResetStatics();

  // Queued show: at once when no popup is current (it becomes current); at
  // once without becoming current when force is set; otherwise appended to
  // the queue unless already queued.
  void ShowPopup(BaseUI* popup, bool force = false);
  // Hides the popup; when it was current, the head of the queue is shown
  // and becomes current (or nothing is current any more).
  void HidePopup(BaseUI* popup);

  BaseUI* currentPopup() const { return current_.Get(); }
  std::size_t queuedCount() const { return queue_.size(); }

  // The registered entry of exactly type T, or nullptr (with an error line).
  template <typename T>
  static T* GetPopup() {
    static_assert(std::is_base_of_v<BaseUI, T>, "popups and panels derive from BaseUI");
    return static_cast<T*>(Find(typeid(T)));
  }
  // Shows the entry of type T unless it is shown; bypasses the queue.
  template <typename T>
  static void ShowPopupOfType() {
    if (T* ui = GetPopup<T>(); ui && !ui->isShow) ui->Show();
  }
  // Hides the entry of type T when it is shown; bypasses the queue.
  template <typename T>
  static void HidePopupOfType() {
    if (T* ui = GetPopup<T>(); ui && ui->isShow) ui->Hide();
  }

 private:
  static BaseUI* Find(const std::type_info& type);

  static inline std::unordered_map<std::type_index, engine::Ref<BaseUI>> registry_;
  static inline std::uint64_t registryOwner_ = 0;  // InstanceId of the controller

  std::deque<engine::Ref<BaseUI>> queue_;
  engine::Ref<BaseUI> current_;
};

}  // namespace frame
