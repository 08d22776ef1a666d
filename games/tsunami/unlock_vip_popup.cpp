/*
 * Trades a rewarded advertisement for the opening of an area: a click on the button connected in
 * OnCreate runs Unlock, and the callback given to the advertisement call runs GrantUnlock. The
 * builder wires the button but leaves m_blockers empty, so the barriers have to be supplied
 * separately.
 */
#include "games/tsunami/unlock_vip_popup.h"

#include "frame/hub/utils_ui_controller.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "games/tsunami/tb_rewarded.h"

namespace tsunami {

void UnlockVIPPopup::OnCreate() {
  BasePopup::OnCreate();
  engine::Button* button = m_unlockButton.Get();
  if (!button) return;
  if (!frame::Utils_UIController::on_off_reward_button) {
    button->gameObject().SetActive(false);
    return;
  }
  click_ = button->onClick().Connect([this] { Unlock(); });
}

void UnlockVIPPopup::Unlock() {
  ShowTsunamiRewarded(*this, frame::AdPlacement::rw_unlocked_vip_zone, [this] { GrantUnlock(); });
}

void UnlockVIPPopup::GrantUnlock() {
  LogMinigameEvent(kUnlockEvent);
  // An unset barrier is skipped, and with an empty list the event, the closing and the trace still
  // happen.
  for (const engine::Ref<engine::GameObject>& blocker : m_blockers) {
    if (engine::GameObject* go = blocker.Get()) go->SetActive(false);
  }
  Hide();
  frame::GameTrace::Write("vip_unlocked");
}

UnlockVIPPopup& BuildUnlockVIPPopup(engine::Transform& canvas) {
  const g67::G67_PopupFrame f = g67::BuildG67PopupFrame(canvas, "UnlockVIPPopup", "VIP Zone", {700, 460},
                                                        engine::Color{0.75f, 0.55f, 0.10f, 1.0f});
  g67::PopupLabel(f, "Info", {0, 40}, "Watch an ad to open the VIP zone!", 30);
  engine::Button& unlock = g67::PopupButton(f, "UnlockButton", {0, -110}, "Unlock (Ad)", {320, 100});
  return f.root->gameObject().AddComponentWith<UnlockVIPPopup>([&](UnlockVIPPopup& p) {
    f.Wire(p);
    // OnCreate gives up when this reference is null, so it has to be set before OnCreate runs.
    p.m_unlockButton = engine::Ref<engine::Button>(&unlock);
  });
}

}  // namespace tsunami
